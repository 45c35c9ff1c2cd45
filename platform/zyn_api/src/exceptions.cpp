#include "zyn/exceptions.h"

namespace ZYN {
namespace {

const char* Reason(FileException::ErrorCodeEnum error_code) {
  switch (error_code) {
    case FileException::ErrorCodeEnum::kNotFound:
      return "File does not exist";
    case FileException::ErrorCodeEnum::kCannotOpen:
      return "File can not be opened";
    default:
      return "File can not be used";
  }
}

UTF8String Describe(const FileException& exception) {
  UTF8String message = Reason(exception.ErrorCode());
  if (!exception.FileName().IsEmpty()) message += ": " + UTF8String(exception.FileName());
  return message;
}

}  // namespace

Exception::~Exception() = default;

std::unique_ptr<Exception> GeneralException::Clone() const {
  return std::make_unique<GeneralException>(*this);
}

FileException::FileException() : Exception(Reason(ErrorCodeEnum::kUnknown)) {}

void FileException::SetErrorCode(ErrorCodeEnum error_code) {
  error_code_ = error_code;
  SetMessage(Describe(*this));
}

void FileException::SetFileName(UTF16String file_name) {
  file_name_ = std::move(file_name);
  SetMessage(Describe(*this));
}

std::unique_ptr<Exception> FileException::Clone() const {
  return std::make_unique<FileException>(*this);
}

NumericConverterException::NumericConverterException()
    : Exception("A count, size or index is negative or too large for its integer type.") {}

std::unique_ptr<Exception> NumericConverterException::Clone() const {
  return std::make_unique<NumericConverterException>(*this);
}

}  // namespace ZYN
