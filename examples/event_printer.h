#pragma once

#include <iostream>

#include <zynx/zynx.h>

// Lost data is reported, not thrown. A host without an event manager never learns of it.
class EventPrinter : public ZYN::EventManager {
 public:
  void PostWarning(const ZYN::GeneralWarningEvent* event) const override {
    std::cerr << "warning: " << ZYN::UTF8String(event->Message()).Data() << '\n';
  }
  void PostException(const ZYN::ExceptionEvent* event) const override {
    PrintError(event->GetException());
  }

  void PrintError(const std::exception& error) const {
    std::cerr << "error: " << error.what() << '\n';
    failed_ = true;
  }
  int ExitStatus() const { return failed_ ? 1 : 0; }

 private:
  mutable bool failed_ = false;
};
