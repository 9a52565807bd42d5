#include "framework/runtime/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

namespace lessons {

FaceKind FaceKindOf(const std::string& name) {
  if (name == "Times New Roman") return FaceKind::kSerif;
  if (name == "MT Extra") return FaceKind::kExtra;
  return FaceKind::kGothic;
}

bool Face::Has(uint32_t codePoint) const {
  return ft != nullptr && FT_Get_Char_Index(static_cast<FT_Face>(ft), codePoint) != 0;
}

namespace {

// The Gothic faces, the first one fontconfig has: BIZ UDGothic (a plain
// zero, a real bold), else IPAGothic.
constexpr const char* kGothicFamilies[] = {"BIZ UDGothic", "IPAGothic"};

const char* FamilyOf(FaceKind kind) {
  switch (kind) {
    case FaceKind::kSerif: return "Liberation Serif";
    case FaceKind::kExtra: return "Liberation Serif";  // has the script ell U+2113
    case FaceKind::kGothic: break;
  }
  return kGothicFamilies[0];
}

// One line on the standard error, once for each text.
void WarnOnce(const std::string& text) {
  static auto& said = *new std::set<std::string>;  // kept to the very end (see AheadThread)
  if (said.insert(text).second) std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
}

// Memory that could not be had is said as such, never as a font that cannot
// be read: std::bad_alloc, and the face is tried again when next asked for.
void ThrowWhenOutOfMemory(bool outOfMemory) {
  if (outOfMemory) throw std::bad_alloc();
}

FT_Library Library() {
  // A start that failed for want of memory throws, and is tried again.
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Error error = FT_Init_FreeType(&l)) {
      ThrowWhenOutOfMemory(error == FT_Err_Out_Of_Memory);
      WarnOnce("cannot read any font: FreeType did not start (error " + std::to_string(error) + ")");
      l = nullptr;
    }
    return l;
  }();
  return library;
}

// The faces read their font files through a stream of reads at an offset
// (pread), not a mapping of the file: the kernel maps in many pages around
// each page a glyph is read from, and a mapped file's pages count as the
// program's memory (the bold Gothic file's some 2 MB). One descriptor for
// every face read from a file (a regular face and its slanted form share
// one), each face with its stream; both kept as long as the faces are.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset > stream->size;  // a seek: not 0 is an error
  ssize_t n = pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
  return n < 0 ? 0 : static_cast<unsigned long>(n);
}

// The descriptor of a font file (-1: there is no such file to read) and
// its size.
std::pair<int, off_t> OpenFile(const std::string& path) {
  static auto& files = *new std::map<std::string, std::pair<int, off_t>>;  // kept to the very end (see AheadThread)
  auto it = files.find(path);
  if (it != files.end()) return it->second;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ThrowWhenOutOfMemory(fd < 0 && errno == ENOMEM);
  struct stat st{};
  if (fd >= 0 && (fstat(fd, &st) != 0 || st.st_size <= 0)) close(fd), fd = -1;
  return files.emplace(path, std::pair{fd, st.st_size}).first->second;
}

// fontconfig's font of `family` in a style. For a family it lacks it offers
// another: with `exact`, none then.
FcPattern* Match(const char* family, bool bold, bool italic, bool exact) {
  FcPattern* pattern = FcPatternCreate();
  ThrowWhenOutOfMemory(!pattern);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  ThrowWhenOutOfMemory(!match && result == FcResultOutOfMemory);
  FcChar8* name = nullptr;
  for (int i = 0; exact && match && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) return match;
  if (exact && match) FcPatternDestroy(match);
  return exact ? nullptr : match;
}

// fontconfig keeps its configuration until FcFini: released at exit (after
// the faces' thread is joined: see Ahead).
void ReleaseFontconfigAtExit() {
  static const bool released = [] { return std::atexit(FcFini) == 0; }();
  (void)released;
}

Face Load(FaceKind kind, bool bold, bool italic) {
  ReleaseFontconfigAtExit();
  Face face;
  FcPattern* match = nullptr;
  // fontconfig answers no font, or not the one asked for, when it had no
  // memory to read its configuration or its caches (its allocations that
  // failed leave ENOMEM): that is no missing face.
  errno = 0;
  if (kind == FaceKind::kGothic) {
    for (const char* family : kGothicFamilies)
      if ((match = Match(family, bold, italic, true))) break;
    ThrowWhenOutOfMemory(!match && errno == ENOMEM);
    if (!match)
      WarnOnce("no Japanese face (BIZ UDGothic or IPAGothic): Japanese text shows as boxes; "
               "the Debian package fonts-morisawa-bizud-gothic brings BIZ UDGothic");
  }
  if (!match) match = Match(FamilyOf(kind), bold, italic, false);
  ThrowWhenOutOfMemory(!match && errno == ENOMEM);

  FcChar8* file = nullptr;
  int index = 0;
  FT_Face ft = nullptr;
  std::unique_ptr<FT_StreamRec> stream;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    const std::string path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
    match = nullptr;
    auto [fd, size] = OpenFile(path);
    stream = std::make_unique<FT_StreamRec>();
    stream->descriptor.value = fd;
    stream->size = static_cast<unsigned long>(size);
    stream->read = ReadAt;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream.get();
    FT_Error error = 0;
    errno = 0;  // a read that failed for want of memory leaves ENOMEM
    if (!Library() || fd < 0 || (error = FT_Open_Face(Library(), &args, index, &ft))) {
      ft = nullptr;
      ThrowWhenOutOfMemory(error == FT_Err_Out_Of_Memory || (error && errno == ENOMEM));
      if (Library()) WarnOnce("cannot read the font file " + path);
    }
  }
  if (match) FcPatternDestroy(match);

  if (ft) {
    face.ft = ft;
    face.cairo = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_BITMAP);
    if (cairo_font_face_status(face.cairo) == CAIRO_STATUS_NO_MEMORY) {
      cairo_font_face_destroy(face.cairo);
      FT_Done_Face(ft);
      throw std::bad_alloc();
    }
    stream.release();  // the face's to the very end
    unsigned synth = 0;
    if (bold && !(ft->style_flags & FT_STYLE_FLAG_BOLD)) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
    if (italic && !(ft->style_flags & FT_STYLE_FLAG_ITALIC)) synth |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
    if (synth) cairo_ft_font_face_set_synthesize(face.cairo, synth);
    double up = ft->ascender, down = -ft->descender;
    if (up > 0 && up + down > 0) face.ascent = up / (up + down);
  } else {
    // No font file at all: cairo's own face (its built-in one, not one it
    // would look for through fontconfig again) keeps drawing possible.
    face.cairo = cairo_toy_font_face_create("@cairo:sans-serif", italic ? CAIRO_FONT_SLANT_ITALIC
                                                                 : CAIRO_FONT_SLANT_NORMAL,
                                            bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    ThrowWhenOutOfMemory(cairo_font_face_status(face.cairo) == CAIRO_STATUS_NO_MEMORY);
  }
  return face;
}

std::map<std::tuple<FaceKind, bool, bool>, Face>& Faces() {
  // Kept to the very end (see AheadThread).
  static auto& faces = *new std::map<std::tuple<FaceKind, bool, bool>, Face>;
  return faces;
}

const Face& FindFace(FaceKind kind, bool bold, bool italic) {
  if (kind == FaceKind::kExtra) kind = FaceKind::kSerif;  // one font, one set of glyphs
  auto key = std::make_tuple(kind, bold, italic);
  auto& faces = Faces();
  auto it = faces.find(key);
  if (it == faces.end()) it = faces.emplace(key, Load(kind, bold, italic)).first;
  return it->second;
}

// The faces the lessons' texts are set in: the Gothic plain, bold and bold
// italic (the typesetter's letters), the serif bold italic (its italic
// letters) and bold (the script ell). Any other is loaded when first used.
void FindTheLessonsFaces() {
  for (auto [kind, bold, italic] : {std::tuple{FaceKind::kGothic, false, false}, {FaceKind::kGothic, true, false},
                                    {FaceKind::kGothic, true, true}, {FaceKind::kSerif, true, true},
                                    {FaceKind::kSerif, true, false}})
    FindFace(kind, bold, italic);
}

// The thread that loads the faces ahead. However the process ends (Xlib's
// own handler of an X error calls exit), it is never destroyed while it runs
// (that would abort the program): at exit it is joined, before fontconfig is
// released (registered first, that runs after it); what it fills (the
// faces, the font files, the warnings said) is never destroyed.
struct AheadThread {
  std::thread thread;
  ~AheadThread() { Finish(); }
  void Finish() {
    if (thread.joinable()) thread.join();
  }
};

AheadThread& Ahead() {
  ReleaseFontconfigAtExit();
  static AheadThread ahead;
  return ahead;
}

}  // namespace

// The faces are the loading thread's until it has finished.
void FinishLoadingFaces() { Ahead().Finish(); }

const Face& GetFace(FaceKind kind, bool bold, bool italic) {
  FinishLoadingFaces();
  return FindFace(kind, bold, italic);
}

void LoadFacesAhead() {
  FinishLoadingFaces();
  try {
    Ahead().thread = std::thread([] {
      try {
        FindTheLessonsFaces();
      } catch (...) {
        // A face that could not be loaded is tried again when it is first used.
      }
    });
  } catch (const std::system_error&) {
    // No thread could be had (no address space for its stack): each face
    // is loaded when first used.
  }
}

}  // namespace lessons
