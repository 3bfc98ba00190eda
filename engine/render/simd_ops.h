// SSE2 intrinsics for the drawing kernels: the processor's own on x86, SIMDe's elsewhere (the
// same names, the same bits). Only where QM_SIMD is 1. SIMDe's names are macros: a template
// call with a comma inside one is put in parentheses.
#pragma once

#include "render/simd.h"

#if QM_SIMD
#if QM_SIMD_NATIVE_SSE2
#include <emmintrin.h>
#else
#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/sse2.h>
#endif
#endif
