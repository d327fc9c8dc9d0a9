#pragma once

#include <algorithm>
#include <deque>

#include "platform/files/record.h"

namespace tunebook {

// A list of records in memory, kept in order of one value; equal ones stay in the order in which
// they came. Positions count from 0, and size() stands for "not there".
class MemoryTable {
 public:
  int size() const { return static_cast<int>(entries_.size()); }
  RecordNumber at(int position) const { return entries_.at(position).number; }

  // The first entry that is not below the value.
  int locate(Scaled value) const {
    return position_of(std::ranges::lower_bound(entries_, value, {}, &Entry::value));
  }
  int find(RecordNumber number) const {
    return position_of(std::ranges::find(entries_, number, &Entry::number));
  }

  void add(RecordNumber number, Scaled value) {
    entries_.insert(std::ranges::upper_bound(entries_, value, {}, &Entry::value), {number, value});
  }
  void remove(int position) { entries_.erase(entries_.begin() + position); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    RecordNumber number;
    Scaled value;
  };
  int position_of(const std::deque<Entry>::const_iterator& entry) const {
    return static_cast<int>(entry - entries_.begin());
  }

  std::deque<Entry> entries_;
};

}  // namespace tunebook
