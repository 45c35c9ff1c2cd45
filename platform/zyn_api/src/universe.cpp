/*
 * Hands out the optional front, up and north vectors through one shared helper that also reports
 * whether each was set.
 */
#include "zyn/universe.h"

namespace ZYN {
namespace {

IsValueSpecifiedEnum Answer(const std::optional<Vector>& vector, double& x, double& y, double& z) {
  // An absent vector leaves x, y and z untouched, so check the result before reading them.
  if (!vector) return kNotSpecified;
  x = vector->X();
  y = vector->Y();
  z = vector->Z();
  return kSpecified;
}

}  // namespace

IsValueSpecifiedEnum ViewingData::FrontVector(double& x, double& y, double& z) const {
  return Answer(front_, x, y, z);
}

IsValueSpecifiedEnum ViewingData::UpVector(double& x, double& y, double& z) const {
  return Answer(up_, x, y, z);
}

IsValueSpecifiedEnum ViewingData::NorthVector(double& x, double& y, double& z) const {
  return Answer(north_, x, y, z);
}

}  // namespace ZYN
