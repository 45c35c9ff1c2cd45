#pragma once

#include <zyn/events.h>

#include "container/archive.h"

namespace ZYN {

// What the host is told when data is lost. A name or path follows each text.
inline constexpr char kEntryMissing[] = "File entry can not be extracted: ";
inline constexpr char kEntryNotRead[] = "File entry can not be read: ";
inline constexpr char kEntryDamaged[] = "File entry is damaged: ";
inline constexpr char kEntryNotWritten[] = "File entry can not be written: ";
inline constexpr char kFileNotFound[] = "File can not be found: ";
inline constexpr char kFileNotWritten[] = "File can not be written: ";
inline constexpr char kIdNotValid[] = "Object id is not valid UTF-8: ";

// Posts events in the name of the writer or the reader. What the event manager throws reaches the
// caller.
class Reporter {
 public:
  // Posts nothing, like one whose manager is null.
  Reporter() = default;
  Reporter(const EventManager* manager, ComponentRoleEnum role) : manager_(manager), role_(role) {}

  void Warning(const UTF8String& text) const;
  void Error(Exception&& exception) const;
  void Error(const char* text, const UTF8String& subject) const;
  void Error(ArchiveProblem problem, const UTF8String& subject) const;

 private:
  const EventManager* manager_ = nullptr;
  ComponentRoleEnum role_ = {};
};

}  // namespace ZYN
