#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "zyn/strings.h"

namespace ZYN {

// What the framework calls a set: a list in the order of insertion, which may hold a value twice.
template <typename T>
class OrderedSet {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> values) : values_(values) {}

  std::size_t Size() const { return values_.size(); }
  bool IsEmpty() const { return values_.empty(); }
  // Throws std::out_of_range past the end.
  const T& At(std::size_t index) const { return values_.at(index); }
  const_iterator begin() const { return values_.begin(); }
  const_iterator end() const { return values_.end(); }

  void AddWithoutUniquenessCheck(T value) { values_.push_back(std::move(value)); }
  // Returns false, and adds nothing, if an equal value is there. Takes linear time.
  bool AddWithUniquenessCheck(T value) {
    if (std::find(begin(), end(), value) != end()) return false;
    values_.push_back(std::move(value));
    return true;
  }
  // Keeps duplicates.
  void Add(T value) { values_.push_back(std::move(value)); }
  void Reserve(std::size_t size) { values_.reserve(size); }
  void Clear() { values_.clear(); }

  // The order counts.
  friend bool operator==(const OrderedSet&, const OrderedSet&) = default;

 private:
  std::vector<T> values_;
};

using IdSet = OrderedSet<UTF8String>;
using IdSetSet = OrderedSet<IdSet>;
using ParameterTypeIdSet = IdSet;

}  // namespace ZYN
