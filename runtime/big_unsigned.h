#pragma once

// Exact unsigned integers of any size, for the software extended type's slow
// paths: decimal text beyond 64-bit arithmetic, and the cosine's reduction and
// series in fixed point. Schoolbook algorithms on 32-bit limbs, whose products
// fit 64-bit arithmetic on every CPU (WebAssembly's included).

#include <cstdint>
#include <string_view>
#include <vector>

namespace earth {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);
    // ASCII decimal digits, leading zeros allowed.
    static BigUnsigned fromDecimal(std::string_view digits);
    static BigUnsigned powerOfTwo(unsigned exponent);
    static BigUnsigned powerOfFive(unsigned exponent);

    bool isZero() const { return m_limbs.empty(); }
    // The number of significant bits, 0 for zero.
    unsigned bitLength() const;
    bool bit(unsigned position) const;
    // Whether any bit below `position` is set.
    bool anyBitBelow(unsigned position) const;
    // The 64 bits from `position` up.
    std::uint64_t bitsFrom(unsigned position) const;
    // The value, which must fit 64 bits.
    std::uint64_t toUint64() const { return bitsFrom(0); }

    BigUnsigned& operator<<=(unsigned bits);
    BigUnsigned& operator>>=(unsigned bits);
    BigUnsigned& multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);
    BigUnsigned& multiplyByPowerOfFive(unsigned exponent);
    // Divides in place and returns the remainder.
    std::uint32_t divideBy(std::uint32_t divisor);

    friend BigUnsigned operator<<(BigUnsigned a, unsigned bits) { return a <<= bits; }
    friend BigUnsigned operator>>(BigUnsigned a, unsigned bits) { return a >>= bits; }
    friend BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b);
    // a - b for a >= b.
    friend BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b);
    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);
    // -1, 0 or 1 as a <, == or > b.
    friend int compare(const BigUnsigned& a, const BigUnsigned& b);

    // quotient and remainder of n / d, d != 0 (Knuth's algorithm D).
    static void divide(const BigUnsigned& n, const BigUnsigned& d, BigUnsigned& quotient,
                       BigUnsigned& remainder);

private:
    void trim();

    std::vector<std::uint32_t> m_limbs;  // least significant first, no leading zero limb
};

}  // namespace earth
