// prepared_variables.cpp: the variable stage of a prepared template, quicker
// than its passes where that is sound (I1). Runs once per template.
#include "templates/prepared_variables.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "primitives/primitives.h"
#include "templates/placeholders.h"

namespace tamlo {

namespace {

std::uint32_t HashName(const char* name, std::int32_t length) {
    std::uint32_t hash = 2166136261u;
    for (std::int32_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(name[i]);
        hash *= 16777619u;
    }
    return hash;
}

std::int32_t FindVariable(const VariableIndex* index, const char* name, std::int32_t length) {
    for (std::uint32_t slot = HashName(name, length) % kHashSlots;;
         slot = (slot + 1) % kHashSlots) {
        const std::int32_t entry = index->slots[slot];
        if (entry == 0) return -1;
        const std::int32_t i = entry - 1;
        if (index->nameLengths[i] == length &&
            std::memcmp(index->placeholders[i] + 1, name, static_cast<std::size_t>(length)) == 0)
            return i;
    }
}

struct VariableSet {
    std::uint64_t bits[2];
};

// The variables whose placeholder occurs in the text: with names free of '%'
// an occurrence is a name between two neighbouring '%'.
VariableSet OccurringVariables(const VariableIndex* index, const char* text) {
    VariableSet set{};
    const char* open = std::strchr(text, '%');
    while (open != nullptr) {
        const char* close = std::strchr(open + 1, '%');
        if (close == nullptr) break;
        const auto length = static_cast<std::int32_t>(close - open - 1);
        if (length < static_cast<std::int32_t>(kNameSize)) {
            const std::int32_t i = FindVariable(index, open + 1, length);
            if (i >= 0) set.bits[i / 64] |= std::uint64_t{1} << (i % 64);
        }
        open = close;
    }
    return set;
}

// The highest variable number at most limit in the set, or -1.
std::int32_t HighestAtMost(const VariableSet* set, std::int32_t limit) {
    if (limit < 0) return -1;
    std::int32_t word = limit / 64;  // 0 or 1
    std::uint64_t bits = set->bits[word] & (~std::uint64_t{0} >> (63 - limit % 64));
    for (;;) {
        if (bits != 0) return word * 64 + 63 - std::countl_zero(bits);
        if (word == 0) return -1;
        --word;
        bits = set->bits[word];
    }
}

}  // namespace

bool BuildVariableIndex(VariableIndex* index, const TextTables* tables, std::int32_t count) {
    std::memset(index->slots, 0, sizeof index->slots);
    index->count = count;
    for (std::int32_t i = 0; i < count; ++i) {
        // What "%%%s%%" makes of a name of at most 39 characters, without the
        // cost of formatting it for every template.
        const char* name = tables->variables[static_cast<std::size_t>(i)].name;
        const void* end = std::memchr(name, '\0', kNameSize);
        if (end == nullptr) return false;
        const auto nameLength = static_cast<std::int32_t>(static_cast<const char*>(end) - name);
        if (std::memchr(name, '%', static_cast<std::size_t>(nameLength)) != nullptr) return false;
        char* placeholder = index->placeholders[i];
        placeholder[0] = '%';
        std::memcpy(placeholder + 1, name, static_cast<std::size_t>(nameLength));
        placeholder[nameLength + 1] = '%';
        placeholder[nameLength + 2] = '\0';
        if (FindVariable(index, placeholder + 1, nameLength) >= 0) return false;
        index->nameLengths[i] = nameLength;
        std::uint32_t slot = HashName(placeholder + 1, nameLength) % kHashSlots;
        while (index->slots[slot] != 0) slot = (slot + 1) % kHashSlots;
        index->slots[slot] = static_cast<std::int16_t>(i + 1);
    }
    return true;
}

void SubstituteIndexedVariables(char* text, std::uint32_t size, const TextTables* tables,
                                std::int32_t count, const VariableIndex* index) {
    if (count == 0) return;
    // A skipped replacement leaves the text as it is only while the text fits
    // both its buffer and the 259 characters of a replaced line.
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(kLineLimit) || length >= size || index == nullptr) {
        SubstituteVariables(text, size, tables);
        return;
    }
    VariableSet occurring = OccurringVariables(index, text);
    for (std::int32_t pass = 0; pass < count; ++pass) {
        // No placeholder left: the passes still to come replace nothing.
        if ((occurring.bits[0] | occurring.bits[1]) == 0) break;
        for (std::int32_t i = HighestAtMost(&occurring, count - 1 - pass); i >= 0;
             i = HighestAtMost(&occurring, i - 1)) {
            const char* value = tables->variables[static_cast<std::size_t>(i)].value;
            ReplaceAll(text, index->placeholders[i], value, size);
            occurring = OccurringVariables(index, text);
        }
    }
}

}  // namespace tamlo
