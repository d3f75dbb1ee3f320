#pragma once
// The function library: every command of one or two arguments that is not
// an arithmetic operator. Each is an operation function (objects/operation.h):
// one switch on the argument tags, a new result or an ErrorObject. Symbolic
// results are built as text and read back with symbolicFromText (objects/engine_seam.h).
//
// Two-argument functions receive a = stack level 2, b = stack level 1.

#include "objects/operation.h"

namespace rirezi {

// One argument: trigonometric, hyperbolic, exponential, roots, sign.
ObjectPtr cmdSin(const CalcObject& x);
ObjectPtr cmdCos(const CalcObject& x);
ObjectPtr cmdTan(const CalcObject& x);
ObjectPtr cmdAsin(const CalcObject& x);
ObjectPtr cmdAcos(const CalcObject& x);
ObjectPtr cmdAtan(const CalcObject& x);
ObjectPtr cmdSinh(const CalcObject& x);
ObjectPtr cmdCosh(const CalcObject& x);
ObjectPtr cmdTanh(const CalcObject& x);
ObjectPtr cmdAsinh(const CalcObject& x);
ObjectPtr cmdAcosh(const CalcObject& x);
ObjectPtr cmdAtanh(const CalcObject& x);
ObjectPtr cmdExp(const CalcObject& x);
ObjectPtr cmdExpm(const CalcObject& x);
ObjectPtr cmdLn(const CalcObject& x);
ObjectPtr cmdLnp1(const CalcObject& x);
ObjectPtr cmdLog(const CalcObject& x);
ObjectPtr cmdAlog(const CalcObject& x); // 10^
ObjectPtr cmdRoot(const CalcObject& x);
ObjectPtr cmdAbs(const CalcObject& x);
ObjectPtr cmdSign(const CalcObject& x);

// Two arguments: percentages, extremes, roots, decimal rounding.
ObjectPtr cmdPercent(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdPercentChange(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdPercentTotal(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdMax(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdMin(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdXroot(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdRnd(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdTrnc(const CalcObject& a, const CalcObject& b);

// Bit operations and conversions.
ObjectPtr cmdAnd(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdOr(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdXor(const CalcObject& a, const CalcObject& b);
ObjectPtr cmdNot(const CalcObject& x);
ObjectPtr cmdSl(const CalcObject& x);
ObjectPtr cmdSr(const CalcObject& x);
ObjectPtr cmdAsl(const CalcObject& x);
ObjectPtr cmdAsr(const CalcObject& x);
ObjectPtr cmdSlb(const CalcObject& x);
ObjectPtr cmdSrb(const CalcObject& x);
ObjectPtr cmdRl(const CalcObject& x);
ObjectPtr cmdRr(const CalcObject& x);
ObjectPtr cmdRlb(const CalcObject& x);
ObjectPtr cmdRrb(const CalcObject& x);
ObjectPtr cmdRtoB(const CalcObject& x);
ObjectPtr cmdBtoR(const CalcObject& x);

// Number parts and constants.
ObjectPtr cmdMant(const CalcObject& x);
ObjectPtr cmdXpon(const CalcObject& x);
ObjectPtr cmdIp(const CalcObject& x);
ObjectPtr cmdFp(const CalcObject& x);
ObjectPtr cmdFloor(const CalcObject& x);
ObjectPtr cmdCeil(const CalcObject& x);
ObjectPtr cmdRe(const CalcObject& x);
ObjectPtr cmdIm(const CalcObject& x);
ObjectPtr cmdConj(const CalcObject& x);
ObjectPtr cmdMaxr();
ObjectPtr cmdMinr();

} // namespace rirezi
