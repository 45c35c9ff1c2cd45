#pragma once

#if defined(_WIN32)
#if defined(ZYN_API_BUILD)
#define ZYN_API __declspec(dllexport)
#else
#define ZYN_API __declspec(dllimport)
#endif
#else
#define ZYN_API __attribute__((visibility("default")))
#endif
