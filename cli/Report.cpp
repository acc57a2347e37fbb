#include "cli/Report.h"

#include <cstdio>
#include <string>

#include "cli/FunctionNames.h"
#include "config/ButtonFunction.h"
#include "macro/KeyCodes.h"
#include "macro/MacroTextWords.h"

namespace {

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
  return text;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string MouseJson(const SMouseEntry& m) {
  return "{\"path\":" + Quoted(m.path) + ",\"vendorId\":\"" + Hex4(m.vendorId) +
         "\",\"productId\":\"" + Hex4(m.productId) + "\",\"version\":\"" + Hex4(m.version) +
         "\",\"product\":" + Quoted(m.product) + "}";
}

std::string Parameters(const SButtonSetting& b, bool json) {
  std::string text;
  for (std::size_t i = 0; i < b.parameters.size(); ++i) {
    if (i > 0) text += json ? "," : " ";
    char byte[8];
    std::snprintf(byte, sizeof byte, json ? "%u" : "%02X", unsigned{b.parameters[i]});
    text += byte;
  }
  return text;
}

std::string ProfileJson(const SProfileSettings& p, int activeProfile) {
  const SSensitivitySetting& s = p.sensitivity;
  std::string json = "{\"profile\":" + std::to_string(p.profile) +
                     ",\"active\":" + (p.profile == activeProfile ? "true" : "false") +
                     ",\"sensitivity\":{\"activeLevel\":" +
                     (s.activeLevel ? std::to_string(*s.activeLevel + 1) : "null") +
                     ",\"levels\":[";
  for (std::size_t l = 0; l < 2; ++l) {
    if (l > 0) json += ",";
    json += "{\"x\":" + std::to_string(s.x[l]) + ",\"y\":" + std::to_string(s.y[l]) + "}";
  }
  json += "]},\"buttons\":[";
  for (std::size_t g = 0; g < p.buttons.size(); ++g) {
    const SButtonSetting& b = p.buttons[g];
    if (g > 0) json += ",";
    json += "{\"button\":" + std::to_string(g + 1) +
            ",\"function\":" + Quoted(std::string(FunctionName(b.entry))) +
            ",\"code\":" + std::to_string(b.code) + ",\"parameters\":[" + Parameters(b, true) +
            "]" + (b.commands ? ",\"commands\":" + Quoted(*b.commands) : std::string()) +
            (b.damaged ? ",\"damaged\":true" : "") + "}";
  }
  return json + "]}";
}

// " [LCtrl] [C]" for a button with the keyboard function.
std::string KeysText(const SButtonSetting& b) {
  if (ModeOfEntry(b.entry) != ButtonMode::Keyboard) return {};
  std::string text;
  for (std::uint8_t m = kFirstModifierCode; m <= kLastModifierCode; ++m)
    if (b.parameters[0] & ModifierBit(m)) text.append(" ").append(macro_text::PressTarget(m));
  for (std::size_t i = 1; i < b.parameters.size(); ++i)
    if (b.parameters[i] != 0) text.append(" ").append(macro_text::PressTarget(b.parameters[i]));
  return text;
}

void PrintProfileText(std::ostream& out, const SProfileSettings& p, int activeProfile) {
  const SSensitivitySetting& s = p.sensitivity;
  out << "profile " << p.profile << (p.profile == 0 ? " (standard)" : "")
      << (p.profile == activeProfile ? " (active)" : "") << "\n";
  for (std::size_t l = 0; l < 2; ++l) {
    const bool active = s.activeLevel && static_cast<std::size_t>(*s.activeLevel) == l;
    out << "  sensitivity level " << l + 1 << ": x " << s.x[l] << " y " << s.y[l]
        << (active ? " (active)" : "") << "\n";
  }
  for (std::size_t g = 0; g < p.buttons.size(); ++g) {
    const SButtonSetting& b = p.buttons[g];
    out << "  button " << g + 1 << ": " << FunctionName(b.entry) << KeysText(b) << " (code "
        << unsigned{b.code} << ", parameters " << Parameters(b, false) << ")\n";
    if (b.damaged) out << "      damaged: its stored length lies beyond its area\n";
    if (!b.commands) continue;
    for (std::size_t at = 0, end; at < b.commands->size(); at = end + 1) {
      end = b.commands->find('\n', at);
      out << "      " << b.commands->substr(at, end - at) << "\n";
    }
  }
}

}  // namespace

void PrintMice(std::ostream& out, const std::vector<SMouseEntry>& mice, bool json) {
  if (json) {
    out << "[";
    for (std::size_t i = 0; i < mice.size(); ++i) out << (i > 0 ? "," : "") << MouseJson(mice[i]);
    out << "]\n";
    return;
  }
  for (const SMouseEntry& m : mice) {
    out << m.path << "  " << Hex4(m.vendorId) << ":" << Hex4(m.productId) << "  version "
        << Hex4(m.version) << "  " << m.product << "\n";
  }
}

void PrintInfo(std::ostream& out, const SMouseInfo& info, bool json) {
  if (json) {
    out << "{\"mouse\":" << MouseJson(info.mouse) << ",\"controllerType\":\""
        << Hex4(info.controllerType) << "\",\"registers\":" << info.registerCount
        << ",\"activeProfile\":" << info.activeProfile << "}\n";
    return;
  }
  out << "mouse: " << info.mouse.path << " (" << info.mouse.product << ")\n"
      << "controller: type " << Hex4(info.controllerType) << ", " << info.registerCount
      << " registers\n"
      << "active profile: " << info.activeProfile << "\n";
}

void PrintProfiles(std::ostream& out, const std::vector<SProfileSettings>& profiles,
                   int activeProfile, bool json) {
  if (json) {
    out << "[";
    for (std::size_t i = 0; i < profiles.size(); ++i)
      out << (i > 0 ? "," : "") << ProfileJson(profiles[i], activeProfile);
    out << "]\n";
    return;
  }
  for (const SProfileSettings& p : profiles) PrintProfileText(out, p, activeProfile);
}

std::string JsonQuoted(const std::string& text) { return Quoted(text); }
