#include "shell/core/tool_buttons.h"

#include "shell/core/key_routing.h"

namespace rirezi {

namespace {

// clang-format off
constexpr ToolButton BASE_BUTTONS[] = {
    {3087, "RL"},  {3088, "RR"},  {3089, "RLB"},  {3090, "RRB"},  {3091, "ASL"},         {3092, "ASR"},
    {3093, "SL"},  {3094, "SR"},  {3095, "SLB"},  {3096, "SRB"},  {3097, "R->B"},        {3098, "B->R"},
    {3099, "AND"}, {3100, "OR"},  {3101, "XOR"},  {3102, "NOT"},  {3103, "STWS", false}, {3104, "RCWS", false},
    {BUTTON_HEX, "HEX"}, {BUTTON_DEC, "DEC"}, {BUTTON_OCT, "OCT"}, {BUTTON_BIN, "BIN"},
};

constexpr ToolButton PARTS_BUTTONS[] = {
    {3106, "ABS"},  {3107, "SIGN"}, {3108, "CONJ"}, {3109, "ARG", false}, {3110, "RE"},    {3111, "IM"},
    {3112, "MIN"},  {3113, "MAX"},  {3114, "MOD", false}, {3115, "%"},   {3116, "%CH"},   {3117, "%T"},
    {3118, "MANT"}, {3119, "XPON"}, {3120, "IP"},   {3121, "FP"},         {3122, "FLOOR"}, {3123, "CEIL"},
    {3124, "RND"},  {3125, "TRNC"}, {3126, "MAXR"}, {3127, "MINR"},
};

constexpr ToolButton HYP_BUTTONS[] = {
    {3134, "SINH"}, {3135, "ASINH"}, {3136, "COSH"}, {3137, "ACOSH"}, {3138, "TANH"}, {3139, "ATANH"},
    {3140, "EXPM"}, {3141, "LNP1"},
};
// clang-format on

constexpr ToolBoxKind ALL_BOXES[] = {ToolBoxKind::Base, ToolBoxKind::Parts, ToolBoxKind::Hyp};

} // namespace

std::span<const ToolButton> toolButtons(ToolBoxKind box) {
    switch (box) {
    case ToolBoxKind::Base: return BASE_BUTTONS;
    case ToolBoxKind::Parts: return PARTS_BUTTONS;
    case ToolBoxKind::Hyp: return HYP_BUTTONS;
    }
    return {};
}

const ToolButton* findToolButton(int id) {
    for (ToolBoxKind box : ALL_BOXES)
        for (const ToolButton& b : toolButtons(box))
            if (b.id == id) return &b;
    return nullptr;
}

} // namespace rirezi
