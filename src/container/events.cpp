/*
 * Wraps texts and exceptions into events that bear the reporter's role and hands them to the event
 * manager. The overloads of Error end in the one that takes an exception, which does the posting.
 */
#include "container/events.h"

namespace ZYN {

void Reporter::Warning(const UTF8String& text) const {
  if (!manager_) return;
  const GeneralWarningEvent event(role_, UTF16String(text));
  // The event is a local, so its address is good just for the length of this call.
  manager_->PostWarning(&event);
}

void Reporter::Error(Exception&& exception) const {
  if (!manager_) return;
  // Set before the event is made, so that the event shows the role even if it copies the
  // exception.
  exception.SetReporter(role_);
  const ExceptionEvent event(EventTypeEnum::kError, exception);
  manager_->PostException(&event);
}

void Reporter::Error(const char* text, const UTF8String& subject) const {
  Error(GeneralException(text + subject));
}

void Reporter::Error(ArchiveProblem problem, const UTF8String& subject) const {
  switch (problem) {
    case ArchiveProblem::kEntryUnreadable:
      return Error(kEntryNotRead, subject);
    case ArchiveProblem::kEntryNotExtracted:
      return Error(kEntryMissing, subject);
    case ArchiveProblem::kEntryDamaged:
      return Error(kEntryDamaged, subject);
    case ArchiveProblem::kSourceMissing:
      return Error(kFileNotFound, subject);
    case ArchiveProblem::kNotWritten:
      return Error(kFileNotWritten, subject);
  }
}

}  // namespace ZYN
