/*
 * Keeps a non-negative integer as 32-bit limbs, least significant first, with no zero limb on top.
 * Zero is therefore the empty vector, and limb counts order magnitudes. Constructors and
 * fromDecimal build values through multiplyAdd, while shifts, bit queries and bitsFrom move or
 * read bits across limb boundaries. Addition, subtraction and multiplication are schoolbook loops
 * with 64-bit carries, and divide normalises both operands before long division.
 */
#include "runtime/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace earth {

namespace {

constexpr std::uint64_t kBase = std::uint64_t(1) << 32;

}  // namespace

// Zero gets no limbs; 2^32 becomes {0, 1}, the low zero kept because a higher limb follows.
BigUnsigned::BigUnsigned(std::uint64_t value) {
    if (value != 0) m_limbs.push_back(std::uint32_t(value));
    if (value >> 32) m_limbs.push_back(std::uint32_t(value >> 32));
}

BigUnsigned BigUnsigned::fromDecimal(std::string_view digits) {
    BigUnsigned result;
    result.m_limbs.reserve(digits.size() / 9 + 1);
    // Nine digits at a time: 10^9 < 2^32.
    std::size_t pos = 0;
    // Each chunk of up to nine digits multiplies the value so far by 10^count and adds the chunk:
    // "1234567890" gives 123456789, then 123456789 * 10 + 0.
    while (pos < digits.size()) {
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (int i = 0; i < 9 && pos < digits.size(); ++i, ++pos) {
            chunk = chunk * 10 + std::uint32_t(digits[pos] - '0');
            scale *= 10;
        }
        result.multiplyAdd(scale, chunk);
    }
    return result;
}

BigUnsigned BigUnsigned::powerOfTwo(unsigned exponent) {
    // Limbs of zero below the shifted 1 handle exponents of 32 and above.
    return BigUnsigned(1) <<= exponent;
}

BigUnsigned BigUnsigned::powerOfFive(unsigned exponent) {
    return BigUnsigned(1).multiplyByPowerOfFive(exponent);
}

void BigUnsigned::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
}

unsigned BigUnsigned::bitLength() const {
    if (m_limbs.empty()) return 0;
    // The top limb is nonzero, so limbs {0, 1} give 64 - 31 = 33.
    return unsigned(32 * m_limbs.size()) - unsigned(std::countl_zero(m_limbs.back()));
}

bool BigUnsigned::bit(unsigned position) const {
    const std::size_t limb = position / 32;
    // Positions past the top limb read as zero.
    return limb < m_limbs.size() && (m_limbs[limb] >> (position % 32) & 1);
}

bool BigUnsigned::anyBitBelow(unsigned position) const {
    // Whole limbs below position are tested first, capped at the limb count, then the low rest
    // bits of the limb holding position.
    const std::size_t whole = std::min<std::size_t>(position / 32, m_limbs.size());
    for (std::size_t i = 0; i < whole; ++i)
        if (m_limbs[i]) return true;
    const unsigned rest = position % 32;
    return whole < m_limbs.size() && rest && (m_limbs[whole] & ((std::uint32_t(1) << rest) - 1));
}

std::uint64_t BigUnsigned::bitsFrom(unsigned position) const {
    std::uint64_t result = 0;
    const std::size_t limb = position / 32;
    const unsigned shift = position % 32;
    // Up to three limbs hold the 64 bits.
    for (std::size_t i = 0; i < 3; ++i) {
        if (limb + i >= m_limbs.size()) break;
        const std::uint64_t value = m_limbs[limb + i];
        // at is where limb + i lands in the result: for shift 5, limb + 0 moves down 5 bits, limb
        // + 1 starts at bit 27, and limb + 2 at 59 supplies the last 5.
        const int at = int(32 * i) - int(shift);
        if (at >= 64) break;
        result |= at >= 0 ? value << at : value >> -at;
    }
    return result;
}

BigUnsigned& BigUnsigned::operator<<=(unsigned bits) {
    // Zero stays empty rather than gaining zero limbs.
    if (m_limbs.empty()) return *this;
    const std::size_t whole = bits / 32;
    const unsigned rest = bits % 32;
    if (rest) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            // next carries the top rest bits into the following limb; rest is 1 to 31 here, so
            // both shifts are defined.
            const std::uint32_t next = limb >> (32 - rest);
            limb = limb << rest | carry;
            carry = next;
        }
        if (carry) m_limbs.push_back(carry);
    }
    m_limbs.insert(m_limbs.begin(), whole, 0);
    return *this;
}

BigUnsigned& BigUnsigned::operator>>=(unsigned bits) {
    const std::size_t whole = bits / 32;
    if (whole >= m_limbs.size()) {
        m_limbs.clear();
        return *this;
    }
    m_limbs.erase(m_limbs.begin(), m_limbs.begin() + std::ptrdiff_t(whole));
    const unsigned rest = bits % 32;
    if (rest) {
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            // Each limb takes the low rest bits of the limb above; the top limb may become zero,
            // hence trim.
            const std::uint32_t high = i + 1 < m_limbs.size() ? m_limbs[i + 1] << (32 - rest) : 0;
            m_limbs[i] = m_limbs[i] >> rest | high;
        }
        trim();
    }
    return *this;
}

BigUnsigned& BigUnsigned::multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    // The addend seeds the carry: (2^32 - 1)^2 + carry stays below 2^64, so the carry always fits
    // one limb.
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : m_limbs) {
        const std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = std::uint32_t(product);
        carry = product >> 32;
    }
    if (carry) m_limbs.push_back(std::uint32_t(carry));
    // A zero factor zeroes every limb, which trim removes.
    trim();
    return *this;
}

BigUnsigned& BigUnsigned::multiplyByPowerOfFive(unsigned exponent) {
    constexpr std::uint32_t kFive13 = 1220703125;  // 5^13, the largest power below 2^32
    // Exponent 30, for example, is two steps of 5^13 and then 5^4 = 625.
    for (; exponent >= 13; exponent -= 13) multiplyAdd(kFive13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    return multiplyAdd(rest);
}

std::uint32_t BigUnsigned::divideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    // From the top down, each remainder becomes the high half of the next 64-bit value; remainder
    // < divisor keeps each quotient limb within 32 bits.
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        const std::uint64_t value = remainder << 32 | m_limbs[i];
        m_limbs[i] = std::uint32_t(value / divisor);
        remainder = value % divisor;
    }
    trim();
    return std::uint32_t(remainder);
}

BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b) {
    // Starting from the longer operand, the loop stops once the shorter one and the carry are used
    // up.
    const BigUnsigned& longer = a.m_limbs.size() >= b.m_limbs.size() ? a : b;
    const BigUnsigned& shorter = &longer == &a ? b : a;
    BigUnsigned sum = longer;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.m_limbs.size(); ++i) {
        if (i >= shorter.m_limbs.size() && carry == 0) break;
        const std::uint64_t value = std::uint64_t(sum.m_limbs[i]) + carry +
                                    (i < shorter.m_limbs.size() ? shorter.m_limbs[i] : 0);
        sum.m_limbs[i] = std::uint32_t(value);
        carry = value >> 32;
    }
    if (carry) sum.m_limbs.push_back(std::uint32_t(carry));
    return sum;
}

BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b) {
    assert(compare(a, b) >= 0);
    BigUnsigned difference = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.m_limbs.size(); ++i) {
        if (i >= b.m_limbs.size() && borrow == 0) break;
        const std::int64_t value = std::int64_t(difference.m_limbs[i]) - borrow -
                                   std::int64_t(i < b.m_limbs.size() ? b.m_limbs[i] : 0);
        difference.m_limbs[i] = std::uint32_t(value);
        // borrow is 0 or 1; a negative value is stored as its 32-bit wrap.
        borrow = value < 0;
    }
    // Top limbs zeroed by the subtraction are dropped, e.g. 2^32 - 1 leaves one limb.
    difference.trim();
    return difference;
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b) {
    BigUnsigned product;
    if (a.isZero() || b.isZero()) return product;
    // Each row's final carry goes into the first limb that row has not yet written.
    product.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0);
    for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t ai = a.m_limbs[i];
        for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
            const std::uint64_t value = ai * b.m_limbs[j] + product.m_limbs[i + j] + carry;
            product.m_limbs[i + j] = std::uint32_t(value);
            carry = value >> 32;
        }
        product.m_limbs[i + b.m_limbs.size()] = std::uint32_t(carry);
    }
    product.trim();
    return product;
}

int compare(const BigUnsigned& a, const BigUnsigned& b) {
    // With no zero top limbs, more limbs means a larger value.
    if (a.m_limbs.size() != b.m_limbs.size()) return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
    for (std::size_t i = a.m_limbs.size(); i-- > 0;)
        if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::divide(const BigUnsigned& n, const BigUnsigned& d, BigUnsigned& quotient,
                         BigUnsigned& remainder) {
    assert(!d.isZero());
    if (compare(n, d) < 0) {
        quotient = BigUnsigned();
        remainder = n;
        return;
    }
    // A one-limb divisor takes the short division of divideBy.
    if (d.m_limbs.size() == 1) {
        quotient = n;
        remainder = BigUnsigned(quotient.divideBy(d.m_limbs[0]));
        return;
    }
    // Normalised so that the divisor's top limb has its top bit set; the
    // dividend gets one more limb on top.
    const unsigned shift = unsigned(std::countl_zero(d.m_limbs.back()));
    const std::vector<std::uint32_t> v = (d << shift).m_limbs;
    std::vector<std::uint32_t> u = (n << shift).m_limbs;
    // n << shift may or may not gain a limb; u gets n's limb count plus one either way.
    u.resize(n.m_limbs.size() + 1, 0);
    const std::size_t dn = v.size();
    const std::size_t m = u.size() - 1 - dn;  // quotient limbs - 1
    quotient.m_limbs.assign(m + 1, 0);
    for (std::size_t j = m + 1; j-- > 0;) {
        // Estimate the quotient limb from the top two limbs, then correct it:
        // at most two too large.
        const std::uint64_t top = std::uint64_t(u[j + dn]) << 32 | u[j + dn - 1];
        std::uint64_t qhat = top / v[dn - 1];
        std::uint64_t rhat = top % v[dn - 1];
        // qhat is lowered while it overshoots the top three limbs; once rhat reaches 2^32 the test
        // cannot hold, so the loop stops.
        while (qhat >= kBase || qhat * v[dn - 2] > (rhat << 32 | u[j + dn - 2])) {
            --qhat;
            rhat += v[dn - 1];
            if (rhat >= kBase) break;
        }
        // u[j..j+dn] -= qhat * v
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < dn; ++i) {
            const std::uint64_t product = qhat * v[i] + carry;
            carry = product >> 32;
            const std::int64_t value =
                std::int64_t(u[i + j]) - borrow - std::int64_t(product & 0xFFFFFFFF);
            u[i + j] = std::uint32_t(value);
            borrow = value < 0;
        }
        // The top limb takes the last carry and borrow, so a negative value shows qhat * v
        // exceeded the window.
        const std::int64_t value = std::int64_t(u[j + dn]) - borrow - std::int64_t(carry);
        u[j + dn] = std::uint32_t(value);
        if (value < 0) {  // one too large: add the divisor back
            --qhat;
            std::uint64_t sum = 0;
            for (std::size_t i = 0; i < dn; ++i) {
                sum = std::uint64_t(u[i + j]) + v[i] + (sum >> 32);
                u[i + j] = std::uint32_t(sum);
            }
            // The carry of the add-back cancels the earlier wrap of the top limb.
            u[j + dn] = std::uint32_t(u[j + dn] + (sum >> 32));
        }
        quotient.m_limbs[j] = std::uint32_t(qhat);
    }
    quotient.trim();
    // The low dn limbs hold the normalised remainder, and shifting right by shift undoes the
    // normalisation.
    u.resize(dn);
    remainder.m_limbs = std::move(u);
    remainder.trim();
    remainder >>= shift;
}

}  // namespace earth
