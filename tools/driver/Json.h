// Just enough JSON output for the driver: objects built in order, as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace driver {

void AppendString(std::string& out, std::string_view s);
// A double as a JSON number that reads back to the same 64-bit value; it always
// carries a fraction or an exponent, so that -0.0 stays -0.0.
void AppendDouble(std::string& out, double x);

class Object {
public:
    Object& Raw(std::string_view key, std::string_view json);
    Object& Str(std::string_view key, std::string_view value);
    Object& Int(std::string_view key, long long value);
    Object& Bool(std::string_view key, bool value);
    Object& Null(std::string_view key);
    std::string Text() const { return Body + "}"; }

private:
    void Key(std::string_view key);
    std::string Body = "{";
};

std::string StringArray(const std::vector<std::string>& items);

} // namespace driver
