// The cosine of SoftExtended, correctly rounded: the argument reduced by
// multiples of pi/2 and the series summed in fixed point with P bits, with a
// bound on the error; when the bound leaves the rounding open, again with
// twice the bits. The reduction carries all the bits of 2/pi the argument's
// size needs (Payne and Hanek's way), so huge arguments are exact as well.

#include <algorithm>
#include <cassert>
#include <map>
#include <mutex>
#include <optional>

#include "runtime/big_unsigned.h"
#include "runtime/soft_extended.h"
#include "runtime/soft_extended_rounding.h"

namespace earth {

namespace {

// atan(1/k) * 2^bits, less than two units a term too small.
BigUnsigned arctanOfInverse(std::uint32_t k, unsigned bits) {
    BigUnsigned power = BigUnsigned::powerOfTwo(bits);
    power.divideBy(k);  // 2^bits / k^n
    BigUnsigned sum = power;
    bool subtract = true;
    for (std::uint32_t n = 3; !power.isZero(); n += 2, subtract = !subtract) {
        power.divideBy(k * k);
        BigUnsigned term = power;
        term.divideBy(n);
        sum = subtract ? sum - term : sum + term;
    }
    return sum;
}

// pi and 2/pi, to as many bits as asked for so far, computed when first asked
// for: a cosine of a huge argument asks for some 16,700 bits.
class PiBits {
public:
    // pi * 2^bits and 2/pi * 2^bits, each within a unit; each kept for the
    // next call that asks for as many bits (every cosine of an argument below 1
    // asks for the same).
    const BigUnsigned& pi(unsigned bits) { return kept(m_keptPi, m_pi, bits); }
    const BigUnsigned& twoOverPi(unsigned bits) { return kept(m_keptTwoOverPi, m_twoOverPi, bits); }

private:
    static constexpr unsigned kGuard = 64;

    const BigUnsigned& kept(std::map<unsigned, BigUnsigned>& cache, const BigUnsigned& value,
                            unsigned bits) {
        const std::lock_guard lock(m_mutex);
        const auto found = cache.find(bits);
        if (found != cache.end()) return found->second;
        reach(bits);
        return cache.emplace(bits, value >> (m_bits - bits)).first->second;
    }

    void reach(unsigned bits) {
        if (bits <= m_bits) return;
        const unsigned target = (bits + 1023) / 1024 * 1024;
        // Machin: pi = 16 atan(1/5) - 4 atan(1/239), with guard bits that
        // hold the truncations of all the terms.
        const unsigned wide = target + kGuard;
        BigUnsigned pi = arctanOfInverse(5, wide);
        pi.multiplyAdd(16);
        BigUnsigned rest = arctanOfInverse(239, wide);
        rest.multiplyAdd(4);
        pi = pi - rest;
        // 2/pi * 2^target = 2^(target + 1 + wide) / (pi * 2^wide)
        BigUnsigned quotient, remainder;
        BigUnsigned::divide(BigUnsigned::powerOfTwo(target + 1 + wide), pi, quotient, remainder);
        m_twoOverPi = std::move(quotient);
        m_pi = pi >> (wide - target);
        m_bits = target;
    }

    std::mutex m_mutex;
    std::map<unsigned, BigUnsigned> m_keptPi;  // map: what it hands out stays where it is
    std::map<unsigned, BigUnsigned> m_keptTwoOverPi;
    unsigned m_bits = 0;
    BigUnsigned m_pi;
    BigUnsigned m_twoOverPi;
};

PiBits& piBits() {
    static PiBits bits;
    return bits;
}

// The low `bits` bits of v.
BigUnsigned lowBits(const BigUnsigned& v, unsigned bits) {
    return v - ((v >> bits) << bits);
}

// The cosine with `precision` bits, if they decide its rounding.
std::optional<SoftExtended> tryCosine(const SoftExtended& x, unsigned precision) {
    const unsigned P = precision;
    const std::uint64_t m = x.significand();
    const int t = x.exponent() - 63;  // |x| = m * 2^t
    // y = |x| * 2/pi = m * C * 2^(t - B), with C = 2/pi * 2^B within a unit:
    // an error below 2^(64 + t - B) <= 2^-(P + 16).
    // (Below 1, the bits for 1 serve: more bits of 2/pi only make y closer.)
    const unsigned B = 64 + unsigned(std::max(t, 0)) + P + 16;
    const BigUnsigned y = BigUnsigned(m) * piBits().twoOverPi(B);
    const unsigned F = unsigned(std::int64_t(B) - t);  // y's fraction bits
    // y = k + f with k an integer and |f| <= 1/2, f to P bits (within a unit).
    const bool up = y.bit(F - 1);
    unsigned quadrant = (unsigned(y.bit(F)) + 2 * unsigned(y.bit(F + 1)) + unsigned(up)) % 4;
    BigUnsigned f = lowBits(y >> (F - P), P);
    if (up) f = BigUnsigned::powerOfTwo(P) - f;
    const bool fNegative = up;
    // r = f * pi/2, |r| <= pi/4, within four units.
    const BigUnsigned r = (f * piBits().pi(P)) >> (P + 1);
    if (r.isZero()) return std::nullopt;
    const BigUnsigned r2 = (r * r) >> P;
    // cos(k pi/2 + r): cos r, -sin r, -cos r, sin r
    const bool sine = quadrant % 2 == 1;
    BigUnsigned term = sine ? r : BigUnsigned::powerOfTwo(P);
    BigUnsigned sum = term;
    unsigned terms = 0;
    bool subtract = true;
    for (std::uint32_t n = sine ? 3 : 2; !term.isZero(); n += 2, subtract = !subtract, ++terms) {
        term = (term * r2) >> P;
        term.divideBy((n - 1) * n);
        sum = subtract ? sum - term : sum + term;
    }
    const bool negative = sine ? (quadrant == 1) != fNegative : quadrant == 2;
    // The error, in units of 2^-P: the reduction's and r's few units, r2's,
    // a few a term; generously.
    const BigUnsigned error(256 + 8 * std::uint64_t(terms));
    if (compare(sum, error) <= 0) return std::nullopt;
    const SoftExtended low =
        SoftExtendedRounding::round(negative, sum - error, -std::int64_t(P), false);
    const SoftExtended high =
        SoftExtendedRounding::round(negative, sum + error, -std::int64_t(P), false);
    if (!(low == high)) return std::nullopt;
    return low;
}

}  // namespace

SoftExtended cosine(SoftExtended x) {
    if (x.isZero()) return 1;
    if (!x.isFiniteNonZero()) return SoftExtended::quietNan();
    // Below 2^-33, 1 - x^2/2 lies within a quarter unit below 1: it rounds to
    // 1 (and the fixed point below would see no bits of x).
    if (x.exponent() < -33) return 1;
    // 128 bits almost always decide (the bound leaves about 2^-55 of the cases
    // open); a cosine of a 64-bit argument never comes close enough to a
    // rounding boundary to need many more.
    unsigned precision = 128;
    for (; precision < 65536; precision *= 2) {
        if (const std::optional<SoftExtended> c = tryCosine(x, precision)) return *c;
    }
    assert(false);
    return tryCosine(x, precision).value_or(SoftExtended::quietNan());
}

}  // namespace earth
