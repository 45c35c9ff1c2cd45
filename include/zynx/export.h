/*
 * Defines the mark that makes a class visible outside the shared library.
 */
#pragma once

#if !defined(_WIN32)
#define ZYNX_API __attribute__((visibility("default")))
#elif defined(ZYNX_BUILD)
/* ZYNX_BUILD must be defined only while building the library itself; its users import instead. */
#define ZYNX_API __declspec(dllexport)
#else
#define ZYNX_API __declspec(dllimport)
#endif
