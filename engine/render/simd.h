// The drawing kernels' SIMD switch. The kernels are written once in SSE2 intrinsics: on x86 they
// are SSE2 itself, on other processors (a phone's arm64) SIMDe maps each to the processor's own
// vectors (NEON), bit for bit. QM_SIMD is 1 where they are built, 0 for the portable path (a
// build configured with -DQM_SIMD=OFF, which defines QM_NO_SIMD, or one without SIMDe).
// Include render/simd_ops.h, not this, for the intrinsics themselves.
#pragma once

#if defined(QM_NO_SIMD)
#define QM_SIMD 0
#elif defined(__SSE2__)
#define QM_SIMD 1
#define QM_SIMD_NATIVE_SSE2 1
#elif __has_include(<simde/x86/sse2.h>)
#define QM_SIMD 1
#define QM_SIMD_NATIVE_SSE2 0
#else
#define QM_SIMD 0
#endif

namespace eng {

// True where the compositor's own SIMD kernels are built (bilinear blits, multiply stamps); where
// not, those quads go to pixman.
inline constexpr bool kSimdKernels = QM_SIMD != 0;

}  // namespace eng
