/*
 * Exports marked classes from the Windows library while ZYN_GMK_BUILD is defined, imports them
 * otherwise, and makes them visible elsewhere.
 */
#pragma once

#if defined(_WIN32)
#if defined(ZYN_GMK_BUILD)
#define ZYN_GMK_API __declspec(dllexport)
#else
#define ZYN_GMK_API __declspec(dllimport)
#endif
#else
#define ZYN_GMK_API __attribute__((visibility("default")))
#endif
