// The texts of the script language's variable comparisons (condition
// codes of the IF on variables) and assignments (codes of the variable
// assignment), by code: the command list shows them, and the macro text
// form reads and writes them.
#pragma once

#include <array>

// Variable comparisons by condition code; "n" stands for the constant.
inline constexpr std::array<const wchar_t*, 36> kComparisonTexts = {
    L"A == B", L"A == C", L"A == n", L"B == C", L"B == n", L"C == n",
    L"A > B",  L"A > C",  L"A > n",  L"A >= B", L"A >= C", L"A >= n",
    L"A < B",  L"A < C",  L"A < n",  L"A <= B", L"A <= C", L"A <= n",
    L"B > C",  L"B > n",  L"B >= C", L"B >= n", L"B < C",  L"B < n",
    L"B <= C", L"B <= n", L"C > n",  L"C >= n", L"C < n",  L"C <= n",
    L"A != B", L"A != C", L"A != n", L"B != C", L"B != n", L"C != n",
};

// Assignments by code; "n" stands for the constant. Codes 24 and 25 have no
// blank before it, as the list has always shown them.
inline constexpr std::array<const wchar_t*, 63> kAssignmentTexts = {
    L"A = n",     L"B = n",     L"C = n",     L"A = B",     L"A = C",     L"B = A",
    L"B = C",     L"C = A",     L"C = B",     L"A = A + B", L"A = A + C", L"A = B + C",
    L"A = A + n", L"A = B + n", L"A = C + n", L"B = A + B", L"B = A + C", L"B = B + C",
    L"B = A + n", L"B = B + n", L"B = C + n", L"C = A + B", L"C = A + C", L"C = B + C",
    L"C = A +n",  L"C = B +n",  L"C = C + n", L"A = n - A", L"A = n - B", L"A = n - C",
    L"A = A - n", L"A = B - n", L"A = C - n", L"A = A - B", L"A = B - A", L"A = A - C",
    L"A = C - A", L"A = B - C", L"A = C - B", L"B = n - A", L"B = n - B", L"B = n - C",
    L"B = A - n", L"B = B - n", L"B = C - n", L"B = A - B", L"B = B - A", L"B = A - C",
    L"B = C - A", L"B = B - C", L"B = C - B", L"C = n - A", L"C = n - B", L"C = n - C",
    L"C = A - n", L"C = B - n", L"C = C - n", L"C = A - B", L"C = B - A", L"C = A - C",
    L"C = C - A", L"C = B - C", L"C = C - B",
};
