/*
 * Turns one impact result into its label text: the number formatted by its pattern, followed by a
 * suffix.
 */
#include "earth_form/impact_results.h"

#include "runtime/number_text.h"

namespace earth {

std::u16string impactText(const ImpactResult& result, const Impact& impact) {
    // An empty reversedSuffix keeps the ordinary suffix even after a reversal.
    const bool reversedText = impact.after.reversed() && !result.reversedSuffix.empty();
    return Format(result.pattern, result.value(impact)) +
           std::u16string(reversedText ? result.reversedSuffix : result.suffix);
}

}  // namespace earth
