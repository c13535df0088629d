#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace stolbik {

// A checksum of the bytes: the same on every machine and every run, position-sensitive, a fraction of an
// instruction a byte. Not a guard against a made-up collision: it tells a text or a picture from another
// that was changed, shortened, lengthened or replaced.
inline std::uint64_t checksum(const void* data, std::size_t size, std::uint64_t seed = 0) {
    const auto mixed = [](std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ULL;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebULL;
        return x ^ (x >> 31);
    };
    // Four lanes of 64-bit words, each a running sum and a sum of the running sums (so that the
    // order of the words counts): two vector registers of two lanes each where there are some.
    const auto* bytes = static_cast<const unsigned char*>(data);
    alignas(16) std::uint64_t a[4] = {seed, seed + 1, seed + 2, seed + 3};
    alignas(16) std::uint64_t b[4] = {};
    std::size_t i = 0;
#ifdef __SSE2__
    __m128i a01 = _mm_load_si128(reinterpret_cast<const __m128i*>(a));
    __m128i a23 = _mm_load_si128(reinterpret_cast<const __m128i*>(a + 2));
    __m128i b01 = _mm_setzero_si128();
    __m128i b23 = _mm_setzero_si128();
    const auto step = [&](std::size_t at) {
        a01 = _mm_add_epi64(a01, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)));
        a23 = _mm_add_epi64(a23, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at + 16)));
        b01 = _mm_add_epi64(b01, a01);
        b23 = _mm_add_epi64(b23, a23);
    };
    // Four words at a time, 128 bytes a turn of the loop: the same sums, a quarter of the loop's own work.
    for (; i + 128 <= size; i += 128) {
        step(i);
        step(i + 32);
        step(i + 64);
        step(i + 96);
    }
    for (; i + 32 <= size; i += 32)
        step(i);
    _mm_store_si128(reinterpret_cast<__m128i*>(a), a01);
    _mm_store_si128(reinterpret_cast<__m128i*>(a + 2), a23);
    _mm_store_si128(reinterpret_cast<__m128i*>(b), b01);
    _mm_store_si128(reinterpret_cast<__m128i*>(b + 2), b23);
#else
    for (; i + 32 <= size; i += 32) {
        std::uint64_t w[4];
        std::memcpy(w, bytes + i, sizeof w);
        for (int k = 0; k < 4; ++k) {
            a[k] += w[k];
            b[k] += a[k];
        }
    }
#endif
    unsigned char rest[32] = {};
    if (size > i) std::memcpy(rest, bytes + i, size - i);
    std::uint64_t w[4];
    std::memcpy(w, rest, sizeof w);
    std::uint64_t sum = mixed(size ^ seed);
    for (int k = 0; k < 4; ++k)
        sum = mixed(sum ^ mixed(a[k] + w[k]) ^ mixed(b[k] + a[k] + w[k] + std::uint64_t(k)));
    return sum;
}

} // namespace stolbik
