/*
 * Holds the buttons of the tool boxes in constant tables and hands them out by box or by id.
 * findToolButton goes through toolButtons for each box, so both answer from the same data, and the
 * spans and pointers they return stay valid while the program runs.
 */
#include "shell/core/tool_buttons.h"

#include <iterator>

namespace rirezi {

namespace {

// clang-format off
constexpr ToolButton BASE_BUTTONS[] = {
    {BUTTON_RL, "RL"},   {BUTTON_RR, "RR"},   {BUTTON_RLB, "RLB"}, {BUTTON_RRB, "RRB"}, {BUTTON_ASL, "ASL"},          {BUTTON_ASR, "ASR"},
    {BUTTON_SL, "SL"},   {BUTTON_SR, "SR"},   {BUTTON_SLB, "SLB"}, {BUTTON_SRB, "SRB"}, {BUTTON_R_TO_B, "R->B"},      {BUTTON_B_TO_R, "B->R"},
    {BUTTON_AND, "AND"}, {BUTTON_OR, "OR"},   {BUTTON_XOR, "XOR"}, {BUTTON_NOT, "NOT"}, {BUTTON_STWS, "STWS", false}, {BUTTON_RCWS, "RCWS", false},
    {BUTTON_HEX, "HEX"}, {BUTTON_DEC, "DEC"}, {BUTTON_OCT, "OCT"}, {BUTTON_BIN, "BIN"},
};

// Most entries leave out the third value and are enabled by default; ARG and MOD give false, yet
// findToolButton returns them like the others, so the caller has to look at enabled.
constexpr ToolButton PARTS_BUTTONS[] = {
    {BUTTON_ABS, "ABS"},   {BUTTON_SIGN, "SIGN"}, {BUTTON_CONJ, "CONJ"},      {BUTTON_ARG, "ARG", false}, {BUTTON_RE, "RE"},          {BUTTON_IM, "IM"},
    {BUTTON_MIN, "MIN"},   {BUTTON_MAX, "MAX"},   {BUTTON_MOD, "MOD", false}, {BUTTON_PERCENT, "%"},      {BUTTON_PERCENT_CH, "%CH"}, {BUTTON_PERCENT_T, "%T"},
    {BUTTON_MANT, "MANT"}, {BUTTON_XPON, "XPON"}, {BUTTON_IP, "IP"},          {BUTTON_FP, "FP"},          {BUTTON_FLOOR, "FLOOR"},    {BUTTON_CEIL, "CEIL"},
    {BUTTON_RND, "RND"},   {BUTTON_TRNC, "TRNC"}, {BUTTON_MAXR, "MAXR"},      {BUTTON_MINR, "MINR"},
};

constexpr ToolButton HYP_BUTTONS[] = {
    {BUTTON_SINH, "SINH"}, {BUTTON_ASINH, "ASINH"}, {BUTTON_COSH, "COSH"}, {BUTTON_ACOSH, "ACOSH"}, {BUTTON_TANH, "TANH"}, {BUTTON_ATANH, "ATANH"},
    {BUTTON_EXPM, "EXPM"}, {BUTTON_LNP1, "LNP1"},
};
// clang-format on

static_assert(std::size(BASE_BUTTONS) == 22 && std::size(PARTS_BUTTONS) == 22 &&
                  std::size(HYP_BUTTONS) == 8,
              "the boxes hold 22, 22 and 8 buttons");

// The boxes findToolButton searches, in this order. A new kind needs an entry here as well as a
// case in toolButtons, or its ids would come back as null.
constexpr ToolBoxKind ALL_BOXES[] = {ToolBoxKind::Base, ToolBoxKind::Parts, ToolBoxKind::Hyp};

} // namespace

std::span<const ToolButton> toolButtons(ToolBoxKind box) {
    switch (box) {
    case ToolBoxKind::Base: return BASE_BUTTONS;
    case ToolBoxKind::Parts: return PARTS_BUTTONS;
    case ToolBoxKind::Hyp: return HYP_BUTTONS;
    }
    // Reached only by a value that is none of the enumerators; a loop over the empty span does
    // nothing.
    return {};
}

const ToolButton* findToolButton(int id) {
    for (ToolBoxKind box : ALL_BOXES)
        for (const ToolButton& b : toolButtons(box))
            if (b.id == id) return &b;
    return nullptr;
}

} // namespace rirezi
