#include "editor/AssignmentCode.h"

#include <algorithm>
#include <array>

#include "editor/ScriptOperand.h"

namespace assignment_code {

namespace {

constexpr int kVariables = 3;
constexpr int kCodeCount = 63;
constexpr int kByte = 256;

enum Form { kConstant, kCopy, kSum, kPlusConstant, kConstantMinus, kMinusConstant, kDifference };

// What a code assigns: target = form of v (and w, or the constant).
struct Shape {
  int target = -1;
  Form form = kConstant;
  int v = 0;
  int w = 0;
};

// Index of an unordered pair of different variables: AB 0, AC 1, BC 2.
int PairIndex(int v, int w) { return std::min(v, w) + std::max(v, w) - 1; }

int CodeOf(const Shape& s) {
  const int t = s.target;
  switch (s.form) {
    case kConstant: return t;
    case kCopy: return 3 + 2 * t + (s.v > t ? s.v - 1 : s.v);
    case kSum: return 9 + 6 * t + PairIndex(s.v, s.w);
    case kPlusConstant: return 12 + 6 * t + s.v;
    case kConstantMinus: return 27 + 12 * t + s.v;
    case kMinusConstant: return 30 + 12 * t + s.v;
    case kDifference: return 33 + 12 * t + 2 * PairIndex(s.v, s.w) + (s.v > s.w ? 1 : 0);
  }
  return -1;
}

// Every code's shape, built by running the encoding over every shape.
const std::array<Shape, kCodeCount>& Shapes() {
  static const std::array<Shape, kCodeCount> shapes = [] {
    std::array<Shape, kCodeCount> all{};
    for (int t = 0; t < kVariables; ++t) {
      all[CodeOf({t, kConstant})] = {t, kConstant};
      for (int v = 0; v < kVariables; ++v) {
        for (Form f : {kPlusConstant, kConstantMinus, kMinusConstant}) all[CodeOf({t, f, v})] = {t, f, v};
        if (v != t) all[CodeOf({t, kCopy, v})] = {t, kCopy, v};
        for (int w = 0; w < kVariables; ++w) {
          if (w == v) continue;
          all[CodeOf({t, kDifference, v, w})] = {t, kDifference, v, w};
          if (v < w) all[CodeOf({t, kSum, v, w})] = {t, kSum, v, w};
        }
      }
    }
    return all;
  }();
  return shapes;
}

bool HasConstant(Form form) {
  return form == kConstant || form == kPlusConstant || form == kConstantMinus ||
         form == kMinusConstant;
}

Assignment Make(const Shape& shape, int constant) {
  return {CodeOf(shape), HasConstant(shape.form) ? (constant % kByte + kByte) % kByte : 0};
}

std::wstring Name(int variable) { return std::wstring(1, wchar_t(L'A' + variable)); }

// A lone operand, or one after "+": X = n, or X = V for another V.
std::optional<Assignment> Alone(int target, const ScriptOperand& o) {
  if (!o.variable) return Make({target, kConstant}, o.value);
  if (o.value == target) return std::nullopt;
  return Make({target, kCopy, o.value}, 0);
}

// An operand after a leading "-": X = -n, or X = 0 - V (not A = 0 - A).
std::optional<Assignment> Negated(int target, const ScriptOperand& o) {
  if (!o.variable) return Make({target, kConstant}, -o.value);
  if (target == 0 && o.value == 0) return std::nullopt;
  return Make({target, kConstantMinus, o.value}, 0);
}

std::optional<Assignment> Sum(int target, const ScriptOperand& a, const ScriptOperand& b) {
  if (!a.variable && !b.variable) return Make({target, kConstant}, a.value + b.value);
  if (a.variable && b.variable) {
    if (a.value == b.value) return std::nullopt;
    return Make({target, kSum, a.value, b.value}, 0);
  }
  const ScriptOperand& v = a.variable ? a : b;
  const ScriptOperand& n = a.variable ? b : a;
  return Make({target, kPlusConstant, v.value}, n.value);
}

std::optional<Assignment> Difference(int target, const ScriptOperand& a, const ScriptOperand& b) {
  if (!a.variable && !b.variable) return Make({target, kConstant}, a.value - b.value);
  if (a.variable && b.variable) {
    if (a.value == b.value) return Make({target, kConstant}, 0);
    return Make({target, kDifference, a.value, b.value}, 0);
  }
  if (a.variable) return Make({target, kMinusConstant, a.value}, b.value);
  return Make({target, kConstantMinus, b.value}, a.value);
}

}  // namespace

int TargetOf(int code) {
  if (code < 0 || code >= kCodeCount) return -1;
  return Shapes()[code].target;
}

std::wstring ExpressionOf(int code, int constant) {
  if (code < 0 || code >= kCodeCount) return L"";
  const Shape& s = Shapes()[code];
  const std::wstring n = std::to_wstring(constant);
  switch (s.form) {
    case kConstant: return n;
    case kCopy: return Name(s.v);
    case kSum: return Name(s.v) + L" + " + Name(s.w);
    case kPlusConstant: return Name(s.v) + L" + " + n;
    case kConstantMinus: return n + L" - " + Name(s.v);
    case kMinusConstant: return Name(s.v) + L" - " + n;
    case kDifference: return Name(s.v) + L" - " + Name(s.w);
  }
  return L"";
}

std::optional<Assignment> AssignmentOf(int target, const std::wstring& expression) {
  if (target < 0 || target >= kVariables) return std::nullopt;
  std::size_t pos = 0;
  SkipBlanks(expression, pos);
  if (pos == expression.size()) return Make({target, kConstant}, 0);
  std::optional<ScriptOperand> first;
  if (expression[pos] != L'+' && expression[pos] != L'-') {
    first = ReadScriptOperand(expression, pos);
    if (!first) return std::nullopt;
    SkipBlanks(expression, pos);
    if (pos == expression.size()) return Alone(target, *first);
  }
  const wchar_t op = expression[pos++];
  if (op != L'+' && op != L'-') return std::nullopt;
  SkipBlanks(expression, pos);
  const std::optional<ScriptOperand> second = ReadScriptOperand(expression, pos);
  SkipBlanks(expression, pos);
  if (!second || pos != expression.size()) return std::nullopt;
  if (!first) return op == L'+' ? Alone(target, *second) : Negated(target, *second);
  return op == L'+' ? Sum(target, *first, *second) : Difference(target, *first, *second);
}

}  // namespace assignment_code
