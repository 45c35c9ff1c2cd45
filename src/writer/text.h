#pragma once

#include <string>

#include <zyn/strings.h>

namespace ZYN {

// What goes into a string field. One ill-formed byte there would make the whole record unreadable,
// so each ill-formed sequence and each lone surrogate becomes U+FFFD.
std::string Text(const UTF8String& text);
std::string Text(const UTF16String& text);

// For the few fields that end at the first zero byte already when they are written.
inline std::string TextUpToZero(const UTF8String& text) { return Text(UTF8String(text.Data())); }
inline std::string TextUpToZero(const UTF16String& text) { return TextUpToZero(UTF8String(text)); }

}  // namespace ZYN
