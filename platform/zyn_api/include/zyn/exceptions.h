#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "zyn/export.h"
#include "zyn/strings.h"

namespace ZYN {

// The side of a conversion that reports a problem.
enum class ComponentRoleEnum : int { kUnknown = 0, kReader = 2, kWriter = 3 };

// Base of everything the framework throws.
class ZYN_API Exception : public std::exception {
 public:
  ~Exception() override;

  const char* what() const noexcept override { return message_.Data(); }
  // The text of what(), with any zero bytes it holds.
  const UTF8String& Message() const { return message_; }

  ComponentRoleEnum Reporter() const { return reporter_; }
  void SetReporter(ComponentRoleEnum reporter) { reporter_ = reporter; }

  // The copy has the same dynamic type.
  virtual std::unique_ptr<Exception> Clone() const = 0;

 protected:
  explicit Exception(UTF8String message) : message_(std::move(message)) {}
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;

  void SetMessage(UTF8String message) { message_ = std::move(message); }

 private:
  UTF8String message_;
  ComponentRoleEnum reporter_ = ComponentRoleEnum::kUnknown;
};

// Its message is exactly the text it was given.
class ZYN_API GeneralException : public Exception {
 public:
  explicit GeneralException(UTF8String message) : Exception(std::move(message)) {}

  std::unique_ptr<Exception> Clone() const override;
};

// Its message is composed from the error code and the file name.
class ZYN_API FileException : public Exception {
 public:
  enum class ErrorCodeEnum : int { kUnknown = 0, kNotFound = 1, kCannotOpen = 4 };

  FileException();

  ErrorCodeEnum ErrorCode() const { return error_code_; }
  void SetErrorCode(ErrorCodeEnum error_code);
  const UTF16String& FileName() const { return file_name_; }
  void SetFileName(UTF16String file_name);

  std::unique_ptr<Exception> Clone() const override;

 private:
  ErrorCodeEnum error_code_ = ErrorCodeEnum::kUnknown;
  UTF16String file_name_;
};

// An integer did not fit the type it was converted to.
class ZYN_API NumericConverterException : public Exception {
 public:
  NumericConverterException();

  std::unique_ptr<Exception> Clone() const override;
};

}  // namespace ZYN
