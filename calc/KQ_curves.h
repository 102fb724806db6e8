// Curves through knots: natural cubic splines and Lagrange polynomials, one implementation
// each (calc/KQ_curves.cpp).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Natural cubic spline / Lagrange polynomial through n knots (x ascending), evaluated at t;
// neither clamps. The six-knot forms KQ_cubicSpline, KQ_cubicSplineTable,
// KQ_lagrangePolynom and KQ_parabelPolynom are declared in calc/KQ_calc.h.
float KQ_CubicNPtSpline(int n, const float* x, const float* y, float t);
float KQ_LagrangeNPtSpline(int n, const float* x, const float* y, float t);

#ifdef __cplusplus
}
#endif
