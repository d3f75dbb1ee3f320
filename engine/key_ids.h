#pragma once
// The ids of the face's keys and of the tool boxes' buttons, each with its
// name. The ids are those of the controls in the windows and the numbers a
// key script clicks (`key 3037` is SIN); a key's id never changes.
//
// The face's keys are 3012 to 3060 in the order of the key matrix, row by
// row, with ENTER on id 1 (the dialogs' default button) and 3032 unused;
// the tool boxes' buttons follow from 3071. The tables that describe them
// (engine/keys.cpp, shell/core/face_keys.cpp, shell/core/tool_buttons.cpp)
// name their rows with these.

namespace rirezi {

enum KeyId : int {
    KEY_ENTER = 1,

    // The face.
    KEY_0 = 3012,
    KEY_ON = 3013,
    KEY_POINT = 3014,
    KEY_SPACE = 3015,
    KEY_PLUS = 3016,
    KEY_RIGHT_SHIFT = 3017,
    KEY_1 = 3018,
    KEY_2 = 3019,
    KEY_3 = 3020,
    KEY_MINUS = 3021,
    KEY_LEFT_SHIFT = 3022,
    KEY_4 = 3023,
    KEY_5 = 3024,
    KEY_6 = 3025,
    KEY_TIMES = 3026,
    KEY_ALPHA = 3027,
    KEY_7 = 3028,
    KEY_8 = 3029,
    KEY_9 = 3030,
    KEY_DIVIDE = 3031,
    KEY_SIGN = 3033, // +/-, and EDIT left-shifted
    KEY_EEX = 3034,
    KEY_DEL = 3035,
    KEY_BACKSPACE = 3036, // DROP and CLR shifted
    KEY_SIN = 3037,
    KEY_COS = 3038,
    KEY_TAN = 3039,
    KEY_ROOT = 3040,
    KEY_POWER = 3041,
    KEY_INVERSE = 3042,
    KEY_QUOTE = 3043,
    KEY_STO = 3044,
    KEY_EVAL = 3045,
    KEY_LEFT = 3046,
    KEY_DOWN = 3047,
    KEY_RIGHT = 3048, // SWAP left-shifted
    KEY_MTH = 3049,
    KEY_PRG = 3050,
    KEY_CST = 3051,
    KEY_VAR = 3052,
    KEY_UP = 3053,
    KEY_NXT = 3054,
    KEY_SOFT_A = 3055,
    KEY_SOFT_B = 3056,
    KEY_SOFT_C = 3057,
    KEY_SOFT_D = 3058,
    KEY_SOFT_E = 3059,
    KEY_SOFT_F = 3060,

    // The BASE tool box.
    BUTTON_HEX = 3071,
    BUTTON_DEC = 3072,
    BUTTON_OCT = 3073,
    BUTTON_BIN = 3074,
    BUTTON_RL = 3087,
    BUTTON_RR = 3088,
    BUTTON_RLB = 3089,
    BUTTON_RRB = 3090,
    BUTTON_ASL = 3091,
    BUTTON_ASR = 3092,
    BUTTON_SL = 3093,
    BUTTON_SR = 3094,
    BUTTON_SLB = 3095,
    BUTTON_SRB = 3096,
    BUTTON_R_TO_B = 3097,
    BUTTON_B_TO_R = 3098,
    BUTTON_AND = 3099,
    BUTTON_OR = 3100,
    BUTTON_XOR = 3101,
    BUTTON_NOT = 3102,
    BUTTON_STWS = 3103,
    BUTTON_RCWS = 3104,

    // The PARTS tool box.
    BUTTON_ABS = 3106,
    BUTTON_SIGN = 3107,
    BUTTON_CONJ = 3108,
    BUTTON_ARG = 3109,
    BUTTON_RE = 3110,
    BUTTON_IM = 3111,
    BUTTON_MIN = 3112,
    BUTTON_MAX = 3113,
    BUTTON_MOD = 3114,
    BUTTON_PERCENT = 3115,
    BUTTON_PERCENT_CH = 3116,
    BUTTON_PERCENT_T = 3117,
    BUTTON_MANT = 3118,
    BUTTON_XPON = 3119,
    BUTTON_IP = 3120,
    BUTTON_FP = 3121,
    BUTTON_FLOOR = 3122,
    BUTTON_CEIL = 3123,
    BUTTON_RND = 3124,
    BUTTON_TRNC = 3125,
    BUTTON_MAXR = 3126,
    BUTTON_MINR = 3127,

    // The HYP tool box.
    BUTTON_SINH = 3134,
    BUTTON_ASINH = 3135,
    BUTTON_COSH = 3136,
    BUTTON_ACOSH = 3137,
    BUTTON_TANH = 3138,
    BUTTON_ATANH = 3139,
    BUTTON_EXPM = 3140,
    BUTTON_LNP1 = 3141,
};

// The face's keys besides ENTER lie from KEY_0 to KEY_SOFT_F, all but the
// one id between them that is no key.
inline constexpr int FIRST_FACE_KEY = KEY_0, LAST_FACE_KEY = KEY_SOFT_F;
inline constexpr int UNUSED_FACE_ID = 3032;
inline constexpr int FACE_KEY_COUNT = 49;
static_assert(FACE_KEY_COUNT == 1 + (LAST_FACE_KEY - FIRST_FACE_KEY + 1) - 1,
              "ENTER and the ids from KEY_0 to KEY_SOFT_F but the unused one");

// True for ENTER and every other key of the face.
constexpr bool isFaceKeyId(int id) {
    return id == KEY_ENTER || (id >= FIRST_FACE_KEY && id <= LAST_FACE_KEY && id != UNUSED_FACE_ID);
}

} // namespace rirezi
