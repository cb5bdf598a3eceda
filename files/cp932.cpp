#include "cp932.h"

#include "core/errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>

namespace quarvel {

namespace {

// One iconv descriptor for one conversion, closed however the conversion ends.
class Converter {
public:
    Converter(const char* to, const char* from)
        : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            const int error = errno;
            throw ConvertError({.Kind = TErrorKind::NoConverter, .SystemError = error, .Texts = {from, to}},
                std::string("The system cannot convert ") + from + " to " + to + ": " + std::strerror(error));
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at the first byte it cannot take, with
    // `consumed` telling how far it got.
    bool Run(std::string_view in, std::string& out, size_t& consumed)
    {
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                consumed = in.size() - inLeft;
                return false;
            }
        }
        consumed = in.size();
        return true;
    }

private:
    iconv_t cd_;
};

} // namespace

std::string Utf8ToCp932(std::string_view utf8)
{
    Converter converter("CP932", "UTF-8");
    std::string out;
    size_t consumed = 0;
    if (!converter.Run(utf8, out, consumed))
        throw ConvertError({.Kind = TErrorKind::TextNotInCodePage,
                               .Texts = {std::string(utf8)},
                               .Numbers = {static_cast<long long>(consumed + 1)}},
            "\"" + std::string(utf8)
                + "\" has a character that the Japanese Windows code page "
                  "(CP932) cannot hold, at byte "
                + std::to_string(consumed + 1));
    return out;
}

std::string Cp932ToUtf8(std::string_view bytes)
{
    std::string out;
    while (!bytes.empty()) {
        Converter converter("UTF-8", "CP932");
        size_t consumed = 0;
        if (converter.Run(bytes, out, consumed)) break;
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(bytes[consumed]));
        out += escaped;
        bytes.remove_prefix(consumed + 1);
    }
    return out;
}

} // namespace quarvel
