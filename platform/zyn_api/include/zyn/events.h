#pragma once

#include <memory>
#include <utility>

#include "zyn/exceptions.h"
#include "zyn/export.h"
#include "zyn/strings.h"

namespace ZYN {

enum class EventTypeEnum : int { kError = 0 };

// Something is amiss, but the conversion is sound.
class ZYN_API GeneralWarningEvent {
 public:
  GeneralWarningEvent(ComponentRoleEnum reporter, UTF16String message)
      : reporter_(reporter), message_(std::move(message)) {}

  ComponentRoleEnum Reporter() const { return reporter_; }
  const UTF16String& Message() const { return message_; }

 private:
  ComponentRoleEnum reporter_;
  UTF16String message_;
};

// An error that was reported instead of thrown, so that the conversion could go on.
class ZYN_API ExceptionEvent {
 public:
  // Keeps a copy of the exception.
  ExceptionEvent(EventTypeEnum type, const Exception& exception)
      : type_(type), exception_(exception.Clone()) {}

  EventTypeEnum Type() const { return type_; }
  // Lives as long as the event.
  const Exception& GetException() const { return *exception_; }

 private:
  EventTypeEnum type_;
  std::unique_ptr<const Exception> exception_;
};

// Implemented by the host. An event is never null, belongs to its sender and is gone once the call
// returns: copy what is needed later.
class ZYN_API EventManager {
 public:
  virtual ~EventManager() = default;
  virtual void PostWarning(const GeneralWarningEvent* event) const = 0;
  virtual void PostException(const ExceptionEvent* event) const = 0;
};

}  // namespace ZYN
