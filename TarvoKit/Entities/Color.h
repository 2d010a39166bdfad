// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/RgbColor.h>

#include <optional>

namespace tarvo {

// A colour as the entities describe it: a semantic role that the interface maps to the desktop's
// own colour for that role, or an explicit red-green-blue value. A plain value.
class Color {
public:
    enum class Role {
        label,          // ordinary text
        secondaryLabel, // less important text
        tertiaryLabel,  // text of finished things
        systemOrange,
        systemRed,
        rgb, // the explicit value of rgb()
    };

    static Color label() { return Color(Role::label); }
    static Color secondaryLabel() { return Color(Role::secondaryLabel); }
    static Color tertiaryLabel() { return Color(Role::tertiaryLabel); }
    static Color systemOrange() { return Color(Role::systemOrange); }
    static Color systemRed() { return Color(Role::systemRed); }
    static Color fromRgb(const RgbColor& rgb) { return Color(Role::rgb, rgb); }

    Role role() const { return m_role; }
    // The explicit value; nothing for a semantic role.
    std::optional<RgbColor> rgb() const {
        return m_role == Role::rgb ? std::optional<RgbColor>(m_rgb) : std::nullopt;
    }

    friend bool operator==(const Color&, const Color&) = default;

private:
    explicit Color(Role role, RgbColor rgb = {})
        : m_role(role)
        , m_rgb(rgb) {}

    Role m_role;
    RgbColor m_rgb;
};

} // namespace tarvo
