// The functions of cairo and fontconfig that the stand-ins and the host
// call, each loading its library at its first call and forwarding to the
// real function. They are hidden, so that each program or library that
// links them keeps them to itself: the toolkit of the window, which links
// cairo as well, calls cairo directly.

#pragma GCC visibility push(hidden)
#include <cairo.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <fontconfig/fontconfig.h>
#pragma GCC visibility pop

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace {

// The library's handle, loaded once; it stays loaded until the process ends.
void* library(const char* name)
{
    // RTLD_NOW resolves the library's own references at once, so a missing dependency shows up
    // here as a failed load and not in the middle of a drawing. RTLD_LOCAL keeps its names out of
    // the global scope, so they are reached through this handle and dlsym. If the process already
    // has the library loaded, dlopen gives back that same copy with its state, not a second one.
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror clears the message as it returns it, so it is called once and the pointer kept;
        // a second call inside the expression below would give null. The null check is needed
        // because a std::string cannot be built from a null pointer.
        const char* reason = dlerror();
        throw std::runtime_error(std::string("cannot load ") + name + ", which draws pictures: " +
                                 (reason ? reason : "no reason given"));
    }
    // Nothing here calls dlclose, and nothing may: the forwarders keep the addresses they looked
    // up in static variables, and these would dangle once the library was unloaded.
    return handle;
}

// The static handle is set at the first call, and the language makes other threads wait while that
// happens. If the load throws, the static counts as not yet set, so the exception reaches the
// caller and the next call tries the load again. The file name carries the major version, so it
// must agree with the headers whose declarations the forwarders are cast to.
void* cairoLibrary()
{
    static void* const handle = library("libcairo.so.2");
    return handle;
}

// Kept apart from the cairo handle so that a call to a fontconfig function looks in fontconfig
// itself and does not depend on cairo having been loaded first. The rules of the cairo handle hold
// here too: one load, and a new attempt after a failed one.
void* fontconfigLibrary()
{
    static void* const handle = library("libfontconfig.so.1");
    return handle;
}

// Looks a function up by its exported name in the given library and in the libraries that one
// depends on. Because the search starts from the handle, it finds the real function and not the
// forwarder of the same name in this program, which would otherwise call itself without end.
void* symbol(void* library, const char* name)
{
    void* found = dlsym(library, name);
    // A missing function becomes an exception here, at the first call of its forwarder, so that no
    // null pointer is stored and called later. Both libraries share this text; the function's name
    // tells them apart, since cairo's begin with cairo_ and fontconfig's with Fc.
    if (found == nullptr) throw std::runtime_error(std::string("the painting library has no function ") + name);
    return found;
}

} // namespace

// Each function with its parameters as its header declares them (the
// compiler holds the definition to the declaration) and the arguments it
// passes on.
#define PV_FORWARD(LIBRARY, RESULT, NAME, PARAMETERS, ARGUMENTS)                                 \
    extern "C" RESULT NAME PARAMETERS                                                              \
    {                                                                                              \
        static const auto real = reinterpret_cast<decltype(&NAME)>(symbol(LIBRARY(), #NAME));      \
        return real ARGUMENTS;                                                                     \
    }
// Parameters and arguments are each given in parentheses, so their commas do not split them into
// more macro arguments, and they are pasted as they stand after the name and after real. The
// library is passed as the name of a function and called only while a forwarder sets its static
// pointer. For example, a first cairo_create loads libcairo.so.2 and looks up "cairo_create"; a
// cairo_save after it reuses the handle and does only its own lookup; a second cairo_save goes
// straight through the stored pointer.
#define PV_CAIRO(RESULT, NAME, PARAMETERS, ARGUMENTS) PV_FORWARD(cairoLibrary, RESULT, NAME, PARAMETERS, ARGUMENTS)

// Contexts and their state.
PV_CAIRO(cairo_t*, cairo_create, (cairo_surface_t * target), (target))
PV_CAIRO(void, cairo_destroy, (cairo_t * cr), (cr))
PV_CAIRO(cairo_status_t, cairo_status, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_save, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_restore, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_set_source_rgb, (cairo_t * cr, double red, double green, double blue), (cr, red, green, blue))
PV_CAIRO(void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width))
PV_CAIRO(void, cairo_set_line_cap, (cairo_t * cr, cairo_line_cap_t cap), (cr, cap))
PV_CAIRO(void, cairo_set_line_join, (cairo_t * cr, cairo_line_join_t join), (cr, join))
PV_CAIRO(void, cairo_set_dash, (cairo_t * cr, const double* dashes, int count, double offset), (cr, dashes, count, offset))
PV_CAIRO(void, cairo_set_fill_rule, (cairo_t * cr, cairo_fill_rule_t rule), (cr, rule))
// The transformation.
PV_CAIRO(void, cairo_translate, (cairo_t * cr, double tx, double ty), (cr, tx, ty))
PV_CAIRO(void, cairo_scale, (cairo_t * cr, double sx, double sy), (cr, sx, sy))
PV_CAIRO(void, cairo_identity_matrix, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_set_matrix, (cairo_t * cr, const cairo_matrix_t* matrix), (cr, matrix))
PV_CAIRO(void, cairo_matrix_init,
         (cairo_matrix_t * matrix, double xx, double yx, double xy, double yy, double x0, double y0),
         (matrix, xx, yx, xy, yy, x0, y0))
PV_CAIRO(void, cairo_matrix_init_scale, (cairo_matrix_t * matrix, double sx, double sy), (matrix, sx, sy))
// Paths, filling, stroking, clipping.
PV_CAIRO(void, cairo_new_path, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y))
PV_CAIRO(void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y))
PV_CAIRO(void, cairo_arc, (cairo_t * cr, double xc, double yc, double radius, double angle1, double angle2),
         (cr, xc, yc, radius, angle1, angle2))
PV_CAIRO(void, cairo_rectangle, (cairo_t * cr, double x, double y, double width, double height), (cr, x, y, width, height))
PV_CAIRO(void, cairo_close_path, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_paint, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_paint_with_alpha, (cairo_t * cr, double alpha), (cr, alpha))
PV_CAIRO(void, cairo_stroke, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_fill, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_clip, (cairo_t * cr), (cr))
PV_CAIRO(void, cairo_clip_extents, (cairo_t * cr, double* x1, double* y1, double* x2, double* y2), (cr, x1, y1, x2, y2))
// Text.
PV_CAIRO(void, cairo_select_font_face, (cairo_t * cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight),
         (cr, family, slant, weight))
PV_CAIRO(void, cairo_set_font_size, (cairo_t * cr, double size), (cr, size))
PV_CAIRO(void, cairo_set_font_matrix, (cairo_t * cr, const cairo_matrix_t* matrix), (cr, matrix))
PV_CAIRO(void, cairo_set_font_options, (cairo_t * cr, const cairo_font_options_t* options), (cr, options))
PV_CAIRO(void, cairo_show_text, (cairo_t * cr, const char* utf8), (cr, utf8))
PV_CAIRO(void, cairo_text_extents, (cairo_t * cr, const char* utf8, cairo_text_extents_t* extents), (cr, utf8, extents))
PV_CAIRO(cairo_font_options_t*, cairo_font_options_create, (void), ())
PV_CAIRO(void, cairo_font_options_destroy, (cairo_font_options_t * options), (options))
PV_CAIRO(void, cairo_font_options_set_hint_metrics, (cairo_font_options_t * options, cairo_hint_metrics_t metrics),
         (options, metrics))
PV_CAIRO(void, cairo_font_options_set_hint_style, (cairo_font_options_t * options, cairo_hint_style_t style), (options, style))
// Surfaces: the picture in memory, PNG, PDF and SVG.
PV_CAIRO(cairo_surface_t*, cairo_image_surface_create, (cairo_format_t format, int width, int height), (format, width, height))
PV_CAIRO(unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * surface), (surface))
PV_CAIRO(int, cairo_image_surface_get_width, (cairo_surface_t * surface), (surface))
PV_CAIRO(int, cairo_image_surface_get_height, (cairo_surface_t * surface), (surface))
PV_CAIRO(int, cairo_image_surface_get_stride, (cairo_surface_t * surface), (surface))
PV_CAIRO(cairo_status_t, cairo_surface_write_to_png_stream,
         (cairo_surface_t * surface, cairo_write_func_t write, void* closure), (surface, write, closure))
PV_CAIRO(cairo_surface_t*, cairo_pdf_surface_create_for_stream,
         (cairo_write_func_t write, void* closure, double width, double height), (write, closure, width, height))
PV_CAIRO(cairo_surface_t*, cairo_svg_surface_create_for_stream,
         (cairo_write_func_t write, void* closure, double width, double height), (write, closure, width, height))
PV_CAIRO(void, cairo_surface_flush, (cairo_surface_t * surface), (surface))
PV_CAIRO(void, cairo_surface_finish, (cairo_surface_t * surface), (surface))
PV_CAIRO(cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface))
PV_CAIRO(void, cairo_surface_destroy, (cairo_surface_t * surface), (surface))
// Messages and the release of the caches at exit.
PV_CAIRO(const char*, cairo_status_to_string, (cairo_status_t status), (status))
PV_CAIRO(void, cairo_debug_reset_static_data, (void), ())
PV_FORWARD(fontconfigLibrary, void, FcFini, (void), ())
// The font that holds a character DejaVu Sans lacks.
#define PV_FC(RESULT, NAME, PARAMETERS, ARGUMENTS) PV_FORWARD(fontconfigLibrary, RESULT, NAME, PARAMETERS, ARGUMENTS)
PV_FC(FcPattern*, FcPatternCreate, (void), ())
PV_FC(void, FcPatternDestroy, (FcPattern * p), (p))
PV_FC(FcBool, FcPatternAddString, (FcPattern * p, const char* object, const FcChar8* s), (p, object, s))
PV_FC(FcBool, FcPatternAddCharSet, (FcPattern * p, const char* object, const FcCharSet* c), (p, object, c))
PV_FC(FcResult, FcPatternGetString, (const FcPattern* p, const char* object, int n, FcChar8** s), (p, object, n, s))
PV_FC(FcResult, FcPatternGetCharSet, (const FcPattern* p, const char* object, int n, FcCharSet** c), (p, object, n, c))
PV_FC(FcCharSet*, FcCharSetCreate, (void), ())
PV_FC(void, FcCharSetDestroy, (FcCharSet * fcs), (fcs))
PV_FC(FcBool, FcCharSetAddChar, (FcCharSet * fcs, FcChar32 ucs4), (fcs, ucs4))
PV_FC(FcBool, FcCharSetHasChar, (const FcCharSet* fcs, FcChar32 ucs4), (fcs, ucs4))
PV_FC(FcBool, FcConfigSubstitute, (FcConfig * config, FcPattern* p, FcMatchKind kind), (config, p, kind))
PV_FC(void, FcDefaultSubstitute, (FcPattern * pattern), (pattern))
PV_FC(FcPattern*, FcFontMatch, (FcConfig * config, FcPattern* p, FcResult* result), (config, p, result))
