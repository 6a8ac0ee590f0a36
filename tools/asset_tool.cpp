// Build-time helper for tools/build_assets.py: the picture jobs a shell tool
// cannot do well. It never opens a window, so it runs on build machines
// without a display.
//
//   asset_tool emoji FONT.ttf HEXCODES W H OUT.png
//       Renders one emoji (code points in hex, joined with '-' for sequences)
//       from a colour bitmap font, trims the empty margin and fits it, centred
//       and with its proportions kept, into a transparent WxH picture.
//   asset_tool strip OUT.png IN1.png [IN2.png ...]
//       Joins equal-size frames left to right into one horizontal strip.
//   asset_tool scale IN.png W H OUT.png
//       Resamples a picture to exactly WxH.
//
// Errors go to stderr and the exit status is non-zero.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Noto Color Emoji carries a single bitmap strike of this size; asking for any
// other size makes FreeType pick the same strike anyway, so the tool asks for it
// directly and does its own scaling.
constexpr int kEmojiStrikeSize = 109;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string sdl_error(std::string_view what) {
    return std::string(what) + ": " + SDL_GetError();
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Libraries are shut down on every path out, so a sanitizer build of the tool
// does not report the libraries' own allocations as leaks.
class Libraries {
public:
    Libraries() {
        if (TTF_Init() != 0) throw Failure(sdl_error("TTF_Init"));
        ttf_ = true;
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw Failure(sdl_error("IMG_Init"));
        img_ = true;
    }
    ~Libraries() {
        if (img_) IMG_Quit();
        if (ttf_) TTF_Quit();
        SDL_Quit();
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;

private:
    bool ttf_ = false;
    bool img_ = false;
};

// Premultiplied RGBA in floats: resampling straight (unpremultiplied) colour
// would drag the colour of fully transparent pixels into the soft edges and
// leave dark fringes around every emoji.
struct Image {
    int w = 0;
    int h = 0;
    std::vector<float> px;  // w * h * 4, premultiplied, 0..1

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height * 4, 0.0f) {}
    float* at(int x, int y) { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
    const float* at(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

SurfacePtr to_rgba32(SDL_Surface* s) {
    SurfacePtr out(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
    if (!out) throw Failure(sdl_error("SDL_ConvertSurfaceFormat"));
    return out;
}

Image image_from_surface(SDL_Surface* source) {
    SurfacePtr s = to_rgba32(source);
    Image img(s->w, s->h);
    if (SDL_LockSurface(s.get()) != 0) throw Failure(sdl_error("SDL_LockSurface"));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            float a = p[3] / 255.0f;
            float* q = img.at(x, y);
            q[0] = p[0] / 255.0f * a;
            q[1] = p[1] / 255.0f * a;
            q[2] = p[2] / 255.0f * a;
            q[3] = a;
        }
    }
    SDL_UnlockSurface(s.get());
    return img;
}

std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SurfacePtr surface_from_image(const Image& img) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw Failure(sdl_error("SDL_CreateRGBSurfaceWithFormat"));
    if (SDL_LockSurface(s.get()) != 0) throw Failure(sdl_error("SDL_LockSurface"));
    for (int y = 0; y < img.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < img.w; ++x) {
            const float* q = img.at(x, y);
            std::uint8_t* p = row + x * 4;
            float a = q[3];
            if (a <= 0.0f) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            p[0] = to_byte(q[0] / a);
            p[1] = to_byte(q[1] / a);
            p[2] = to_byte(q[2] / a);
            p[3] = to_byte(a);
        }
    }
    SDL_UnlockSurface(s.get());
    return s;
}

// One resampling pass along a line of `src_n` samples to `dst_n` samples. A tent
// filter that widens with the reduction factor: bilinear when enlarging, close
// to an area average when shrinking, so neither direction aliases.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Tap> make_taps(int src_n, int dst_n) {
    const double scale = static_cast<double>(dst_n) / src_n;
    const double support = std::max(1.0, 1.0 / scale);
    std::vector<Tap> taps(static_cast<std::size_t>(dst_n));
    for (int i = 0; i < dst_n; ++i) {
        const double centre = (i + 0.5) / scale - 0.5;
        int lo = static_cast<int>(std::floor(centre - support));
        int hi = static_cast<int>(std::ceil(centre + support));
        lo = std::max(lo, 0);
        hi = std::min(hi, src_n - 1);
        Tap& tap = taps[static_cast<std::size_t>(i)];
        tap.first = lo;
        double sum = 0.0;
        for (int j = lo; j <= hi; ++j) {
            double w = std::max(0.0, 1.0 - std::abs((j - centre) / support));
            tap.weights.push_back(static_cast<float>(w));
            sum += w;
        }
        if (sum <= 0.0) {  // only when enlarging a single sample
            tap.weights.assign(1, 1.0f);
            tap.first = std::clamp(static_cast<int>(std::lround(centre)), 0, src_n - 1);
            continue;
        }
        for (float& w : tap.weights) w = static_cast<float>(w / sum);
    }
    return taps;
}

Image resample(const Image& src, int dst_w, int dst_h) {
    if (src.w == dst_w && src.h == dst_h) return src;
    const std::vector<Tap> tx = make_taps(src.w, dst_w);
    const std::vector<Tap> ty = make_taps(src.h, dst_h);

    Image wide(dst_w, src.h);
    for (int y = 0; y < src.h; ++y) {
        for (int x = 0; x < dst_w; ++x) {
            const Tap& t = tx[static_cast<std::size_t>(x)];
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const float* p = src.at(t.first + static_cast<int>(k), y);
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * t.weights[k];
            }
            std::copy(acc, acc + 4, wide.at(x, y));
        }
    }
    Image out(dst_w, dst_h);
    for (int y = 0; y < dst_h; ++y) {
        const Tap& t = ty[static_cast<std::size_t>(y)];
        for (int x = 0; x < dst_w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const float* p = wide.at(x, t.first + static_cast<int>(k));
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * t.weights[k];
            }
            std::copy(acc, acc + 4, out.at(x, y));
        }
    }
    return out;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Bounding box of the pixels that are not fully transparent.
std::optional<Rect> opaque_bounds(const Image& img) {
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            if (img.at(x, y)[3] * 255.0f < 0.5f) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return std::nullopt;
    return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image crop(const Image& img, const Rect& r) {
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y) {
        const float* from = img.at(r.x, r.y + y);
        std::copy(from, from + static_cast<std::ptrdiff_t>(r.w) * 4, out.at(0, y));
    }
    return out;
}

void paste(Image& dst, const Image& src, int at_x, int at_y) {
    for (int y = 0; y < src.h; ++y) {
        const float* from = src.at(0, y);
        std::copy(from, from + static_cast<std::ptrdiff_t>(src.w) * 4, dst.at(at_x, at_y + y));
    }
}

int parse_dimension(std::string_view text, const char* what) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > 16384) {
        throw Failure(std::string("bad ") + what + " '" + std::string(text) + "': expected a whole number 1..16384");
    }
    return value;
}

std::vector<char32_t> parse_codepoints(std::string_view hex) {
    std::vector<char32_t> cps;
    std::size_t start = 0;
    while (true) {
        std::size_t dash = hex.find('-', start);
        std::string_view part = hex.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        std::uint32_t cp = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), cp, 16);
        if (part.empty() || part.size() > 6 || ec != std::errc() || end != part.data() + part.size() || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            throw Failure("bad code point '" + std::string(part) + "' in '" + std::string(hex) + "'");
        }
        cps.push_back(static_cast<char32_t>(cp));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    return cps;
}

std::string to_utf8(const std::vector<char32_t>& cps) {
    std::string s;
    for (char32_t c : cps) {
        auto u = static_cast<std::uint32_t>(c);
        if (u < 0x80) {
            s += static_cast<char>(u);
        } else if (u < 0x800) {
            s += static_cast<char>(0xC0 | (u >> 6));
            s += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            s += static_cast<char>(0xE0 | (u >> 12));
            s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (u >> 18));
            s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return s;
}

// Joiners and presentation selectors have no picture of their own; everything
// else must be in the font or the font would quietly draw its "missing" box.
bool needs_glyph(char32_t c) {
    return c != 0x200D && c != 0xFE0E && c != 0xFE0F;
}

Image load_png(const std::string& path) {
    SurfacePtr s(IMG_Load(path.c_str()));
    if (!s) throw Failure(sdl_error("cannot read " + path));
    return image_from_surface(s.get());
}

void save_png(const Image& img, const std::string& path) {
    SurfacePtr s = surface_from_image(img);
    if (IMG_SavePNG(s.get(), path.c_str()) != 0) throw Failure(sdl_error("cannot write " + path));
}

void cmd_emoji(const std::string& font_path, const std::string& hex, int w, int h, const std::string& out_path) {
    const std::vector<char32_t> cps = parse_codepoints(hex);
    FontPtr font(TTF_OpenFont(font_path.c_str(), kEmojiStrikeSize));
    if (!font) throw Failure(sdl_error("cannot open font " + font_path));
    for (char32_t c : cps) {
        if (needs_glyph(c) && !TTF_GlyphIsProvided32(font.get(), static_cast<Uint32>(c))) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
            throw Failure(std::string("font ") + font_path + " has no glyph for " + buf);
        }
    }
    const std::string text = to_utf8(cps);
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font.get(), text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) throw Failure(sdl_error("cannot render " + hex));

    const Image full = image_from_surface(rendered.get());
    const std::optional<Rect> box = opaque_bounds(full);
    if (!box) throw Failure("emoji " + hex + " rendered as an empty picture");
    const Image glyph = crop(full, *box);

    const double fit = std::min(static_cast<double>(w) / glyph.w, static_cast<double>(h) / glyph.h);
    const int fw = std::clamp(static_cast<int>(std::lround(glyph.w * fit)), 1, w);
    const int fh = std::clamp(static_cast<int>(std::lround(glyph.h * fit)), 1, h);
    Image canvas(w, h);
    paste(canvas, resample(glyph, fw, fh), (w - fw) / 2, (h - fh) / 2);
    save_png(canvas, out_path);
}

void cmd_strip(const std::string& out_path, const std::vector<std::string>& inputs) {
    std::vector<Image> frames;
    frames.reserve(inputs.size());
    for (const std::string& in : inputs) {
        frames.push_back(load_png(in));
        const Image& f = frames.back();
        const Image& first = frames.front();
        if (f.w != first.w || f.h != first.h) {
            throw Failure("frame " + in + " is " + std::to_string(f.w) + "x" + std::to_string(f.h) + ", but " +
                          inputs.front() + " is " + std::to_string(first.w) + "x" + std::to_string(first.h) +
                          "; all frames of a strip must have one size");
        }
    }
    const int fw = frames.front().w;
    Image strip(fw * static_cast<int>(frames.size()), frames.front().h);
    for (std::size_t i = 0; i < frames.size(); ++i) paste(strip, frames[i], fw * static_cast<int>(i), 0);
    save_png(strip, out_path);
}

void cmd_scale(const std::string& in_path, int w, int h, const std::string& out_path) {
    save_png(resample(load_png(in_path), w, h), out_path);
}

int usage() {
    std::fputs(
        "usage:\n"
        "  asset_tool emoji FONT.ttf HEXCODES W H OUT.png\n"
        "  asset_tool strip OUT.png IN1.png [IN2.png ...]\n"
        "  asset_tool scale IN.png W H OUT.png\n",
        stderr);
    return 2;
}

int run(const std::vector<std::string>& args) {
    if (args.empty()) return usage();
    const std::string& cmd = args[0];
    if (cmd == "emoji" && args.size() == 6) {
        const int w = parse_dimension(args[3], "width");
        const int h = parse_dimension(args[4], "height");
        Libraries libs;
        cmd_emoji(args[1], args[2], w, h, args[5]);
        return 0;
    }
    if (cmd == "strip" && args.size() >= 3) {
        Libraries libs;
        cmd_strip(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
        return 0;
    }
    if (cmd == "scale" && args.size() == 5) {
        const int w = parse_dimension(args[2], "width");
        const int h = parse_dimension(args[3], "height");
        Libraries libs;
        cmd_scale(args[1], w, h, args[4]);
        return 0;
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing here needs a window; the hint keeps SDL off any display should a
    // library decide to initialise video on its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset_tool: %s\n", e.what());
        return 1;
    }
}
