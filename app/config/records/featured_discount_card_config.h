#pragma once

// Featured discount cards. Minimal form: this flavor sets the record with none of its values, so none is declared
// yet.
struct FeaturedDiscountCardConfig final {
    friend bool operator==(const FeaturedDiscountCardConfig&, const FeaturedDiscountCardConfig&) = default;
};
