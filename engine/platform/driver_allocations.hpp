#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

/// For its life, what is allocated on this thread is none of the leak checker's business. For calls into the graphics
/// driver, which holds some memory for as long as it is loaded and drops it unfreed when it is unloaded: the checker
/// would blame the game. Nothing but in builds with AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct [[gnu::unused]] DriverAllocations {};
#endif
