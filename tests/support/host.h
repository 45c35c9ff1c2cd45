// The pieces of a host that every test needs.

#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <zynx/zynx.h>

namespace ZYN::test {

// Keeps each event as "reader: text", "writer: text" or "writer warning: text".
class EventLog : public EventManager {
 public:
  void PostWarning(const GeneralWarningEvent* event) const override;
  void PostException(const ExceptionEvent* event) const override;

  mutable std::vector<std::string> lines;
};

class Collector : public ObjectCollector {
 public:
  // Keeps every object, and finds the first of an id.
  void AddObject(IObject* object) override;
  IObject* QueryObject(const UTF8String& id) const override;

  // Throws unless there is such an object of that interface.
  template <typename Interface>
  const Interface& Get(const UTF8String& id) const {
    const auto* object = dynamic_cast<const Interface*>(QueryObject(id));
    if (!object) throw std::runtime_error("No such object: " + std::string(id.View()));
    return *object;
  }

  const std::vector<std::unique_ptr<IObject>>& objects() const { return objects_; }

 private:
  std::vector<std::unique_ptr<IObject>> objects_;
  std::unordered_map<UTF8String, IObject*> by_id_;
};

// A base for hand-written host objects.
template <typename Interface>
class HostObject : public Interface {
 public:
  explicit HostObject(UTF8String id = "host") : id_(std::move(id)) {}
  UTF8String Id() const override { return id_; }

 private:
  UTF8String id_;
};

// Calls the overload of Export that fits the object.
void ExportObject(const ZYNXExporter& exporter, const IObject& object);
// Everything that an importer loaded. The universe may be null.
void ExportModel(ZYNXExporter& exporter, const IUniverse* universe, const Collector& collector);

// What an optional getter answers. Name `Value` to choose among overloaded getters.
template <typename Value, typename Object, typename Interface>
std::optional<Value> Ask(const Object& object,
                         IsValueSpecifiedEnum (Interface::*getter)(Value&) const) {
  Value value = {};
  if ((object.*getter)(value) != kSpecified) return std::nullopt;
  return value;
}

template <typename Parent>
IdSet ChildrenOf(const Parent& parent) {
  IdSet ids;
  for (std::uint64_t i = 0; i < parent.ChildCount(); ++i) ids.Add(parent.ChildId(i).Id());
  return ids;
}

// The matrix whose elements count up from `first`, row by row.
Matrix3d CountingMatrix(double first);

// By the C library's calendar, which the code under test does not use.
Time TimeAt(std::time_t seconds_since_1970);

}  // namespace ZYN::test
