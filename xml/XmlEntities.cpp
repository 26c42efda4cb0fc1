/*
 * Decodes character references in wide text. Named references are looked up in two hash maps built
 * once from the table below: first by exact case, then with A-Z folded to lower case. Numeric
 * references are read as decimal or, after "x", as hex. AppendDecodedXmlEntities copies the runs
 * between "&" signs as they are and replaces each "&name;" it can resolve with one unit. A
 * reference that is unknown, unterminated within reach or out of range stays in the output as
 * written.
 */
#include "xml/XmlEntities.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>

namespace {

struct NamedEntity {
  const wchar_t* name;
  char32_t code;
};

// HTML 4.01 (Latin-1, symbols and Greek, special characters) and "apos".
constexpr NamedEntity kEntities[] = {
    {L"nbsp", 160}, {L"iexcl", 161}, {L"cent", 162}, {L"pound", 163}, {L"curren", 164}, {L"yen", 165},
    {L"brvbar", 166}, {L"sect", 167}, {L"uml", 168}, {L"copy", 169}, {L"ordf", 170}, {L"laquo", 171},
    {L"not", 172}, {L"shy", 173}, {L"reg", 174}, {L"macr", 175}, {L"deg", 176}, {L"plusmn", 177},
    {L"sup2", 178}, {L"sup3", 179}, {L"acute", 180}, {L"micro", 181}, {L"para", 182}, {L"middot", 183},
    {L"cedil", 184}, {L"sup1", 185}, {L"ordm", 186}, {L"raquo", 187}, {L"frac14", 188}, {L"frac12", 189},
    {L"frac34", 190}, {L"iquest", 191}, {L"Agrave", 192}, {L"Aacute", 193}, {L"Acirc", 194},
    {L"Atilde", 195}, {L"Auml", 196}, {L"Aring", 197}, {L"AElig", 198}, {L"Ccedil", 199},
    {L"Egrave", 200}, {L"Eacute", 201}, {L"Ecirc", 202}, {L"Euml", 203}, {L"Igrave", 204},
    {L"Iacute", 205}, {L"Icirc", 206}, {L"Iuml", 207}, {L"ETH", 208}, {L"Ntilde", 209}, {L"Ograve", 210},
    {L"Oacute", 211}, {L"Ocirc", 212}, {L"Otilde", 213}, {L"Ouml", 214}, {L"times", 215},
    {L"Oslash", 216}, {L"Ugrave", 217}, {L"Uacute", 218}, {L"Ucirc", 219}, {L"Uuml", 220},
    {L"Yacute", 221}, {L"THORN", 222}, {L"szlig", 223}, {L"agrave", 224}, {L"aacute", 225},
    {L"acirc", 226}, {L"atilde", 227}, {L"auml", 228}, {L"aring", 229}, {L"aelig", 230},
    {L"ccedil", 231}, {L"egrave", 232}, {L"eacute", 233}, {L"ecirc", 234}, {L"euml", 235},
    {L"igrave", 236}, {L"iacute", 237}, {L"icirc", 238}, {L"iuml", 239}, {L"eth", 240}, {L"ntilde", 241},
    {L"ograve", 242}, {L"oacute", 243}, {L"ocirc", 244}, {L"otilde", 245}, {L"ouml", 246},
    {L"divide", 247}, {L"oslash", 248}, {L"ugrave", 249}, {L"uacute", 250}, {L"ucirc", 251},
    {L"uuml", 252}, {L"yacute", 253}, {L"thorn", 254}, {L"yuml", 255},
    {L"fnof", 402}, {L"Alpha", 913}, {L"Beta", 914}, {L"Gamma", 915}, {L"Delta", 916}, {L"Epsilon", 917},
    {L"Zeta", 918}, {L"Eta", 919}, {L"Theta", 920}, {L"Iota", 921}, {L"Kappa", 922}, {L"Lambda", 923},
    {L"Mu", 924}, {L"Nu", 925}, {L"Xi", 926}, {L"Omicron", 927}, {L"Pi", 928}, {L"Rho", 929},
    {L"Sigma", 931}, {L"Tau", 932}, {L"Upsilon", 933}, {L"Phi", 934}, {L"Chi", 935}, {L"Psi", 936},
    {L"Omega", 937}, {L"alpha", 945}, {L"beta", 946}, {L"gamma", 947}, {L"delta", 948},
    {L"epsilon", 949}, {L"zeta", 950}, {L"eta", 951}, {L"theta", 952}, {L"iota", 953}, {L"kappa", 954},
    {L"lambda", 955}, {L"mu", 956}, {L"nu", 957}, {L"xi", 958}, {L"omicron", 959}, {L"pi", 960},
    {L"rho", 961}, {L"sigmaf", 962}, {L"sigma", 963}, {L"tau", 964}, {L"upsilon", 965}, {L"phi", 966},
    {L"chi", 967}, {L"psi", 968}, {L"omega", 969}, {L"thetasym", 977}, {L"upsih", 978}, {L"piv", 982},
    {L"bull", 8226}, {L"hellip", 8230}, {L"prime", 8242}, {L"Prime", 8243}, {L"oline", 8254},
    {L"frasl", 8260}, {L"weierp", 8472}, {L"image", 8465}, {L"real", 8476}, {L"trade", 8482},
    {L"alefsym", 8501}, {L"larr", 8592}, {L"uarr", 8593}, {L"rarr", 8594}, {L"darr", 8595},
    {L"harr", 8596}, {L"crarr", 8629}, {L"lArr", 8656}, {L"uArr", 8657}, {L"rArr", 8658},
    {L"dArr", 8659}, {L"hArr", 8660}, {L"forall", 8704}, {L"part", 8706}, {L"exist", 8707},
    {L"empty", 8709}, {L"nabla", 8711}, {L"isin", 8712}, {L"notin", 8713}, {L"ni", 8715},
    {L"prod", 8719}, {L"sum", 8721}, {L"minus", 8722}, {L"lowast", 8727}, {L"radic", 8730},
    {L"prop", 8733}, {L"infin", 8734}, {L"ang", 8736}, {L"and", 8743}, {L"or", 8744}, {L"cap", 8745},
    {L"cup", 8746}, {L"int", 8747}, {L"there4", 8756}, {L"sim", 8764}, {L"cong", 8773},
    {L"asymp", 8776}, {L"ne", 8800}, {L"equiv", 8801}, {L"le", 8804}, {L"ge", 8805}, {L"sub", 8834},
    {L"sup", 8835}, {L"nsub", 8836}, {L"sube", 8838}, {L"supe", 8839}, {L"oplus", 8853},
    {L"otimes", 8855}, {L"perp", 8869}, {L"sdot", 8901}, {L"lceil", 8968}, {L"rceil", 8969},
    {L"lfloor", 8970}, {L"rfloor", 8971}, {L"lang", 9001}, {L"rang", 9002}, {L"loz", 9674},
    {L"spades", 9824}, {L"clubs", 9827}, {L"hearts", 9829}, {L"diams", 9830},
    {L"quot", 34}, {L"amp", 38}, {L"lt", 60}, {L"gt", 62}, {L"OElig", 338}, {L"oelig", 339},
    {L"Scaron", 352}, {L"scaron", 353}, {L"Yuml", 376}, {L"circ", 710}, {L"tilde", 732},
    {L"ensp", 8194}, {L"emsp", 8195}, {L"thinsp", 8201}, {L"zwnj", 8204}, {L"zwj", 8205},
    {L"lrm", 8206}, {L"rlm", 8207}, {L"ndash", 8211}, {L"mdash", 8212}, {L"lsquo", 8216},
    {L"rsquo", 8217}, {L"sbquo", 8218}, {L"ldquo", 8220}, {L"rdquo", 8221}, {L"bdquo", 8222},
    {L"dagger", 8224}, {L"Dagger", 8225}, {L"permil", 8240}, {L"lsaquo", 8249}, {L"rsaquo", 8250},
    {L"euro", 8364}, {L"apos", 39},
};
static_assert(sizeof(kEntities) / sizeof(kEntities[0]) == 253);

// Only A-Z are lowered; every other unit passes unchanged, so folding never changes a name's
// length.
wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c; }

// When two table names fold to the same key, a name holding a capital takes it: "yuml" (255) is
// stored first, and then "Yuml" overwrites it with 376, so "YUML" resolves to 376. "Agrave" is
// stored before "agrave", which keeps "agrave" from replacing it.
bool HasCapital(const wchar_t* name) {
  for (; *name; ++name)
    if (*name >= L'A' && *name <= L'Z') return true;
  return false;
}

// Looked up by the name as it lies in the text, without a string made of it.
struct NameHash {
  using is_transparent = void;
  // Hashes a view, so a std::wstring key and a std::wstring_view probe of equal text hash alike;
  // with is_transparent and std::equal_to<>, find takes the view without building a key.
  size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>{}(name); }
};
using EntityMap = std::unordered_map<std::wstring, char32_t, NameHash, std::equal_to<>>;

// exact holds each table name as written; folded holds the lowered names, with clashes settled by
// HasCapital.
struct EntityMaps {
  EntityMap exact;
  EntityMap folded;
  EntityMaps() {
    for (const NamedEntity& e : kEntities) {
      exact.emplace(e.name, e.code);
      std::wstring key(e.name);
      for (wchar_t& c : key) c = FoldAscii(c);
      auto [it, added] = folded.emplace(key, e.code);
      if (!added && HasCapital(e.name)) it->second = e.code;
    }
  }
};

// A function-local static, built on the first lookup; C++ makes its initialization run once even
// when threads race to it.
const EntityMaps& Maps() {
  static const EntityMaps maps;
  return maps;
}

// Gives -1 for any unit that is not a hex digit, which makes NumericReferenceValue reject the
// whole reference.
int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// The character of a reference name (what lies between "&" and ";"); 0 when
// it is none this decoder writes.
char32_t ResolveReference(std::wstring_view name) {
  // An empty name ("&;") resolves to nothing, so the "&" is kept.
  if (name.empty()) return 0;
  // The names stored screens hold, as the exact lookup finds them.
  if (name == L"amp") return L'&';
  if (name == L"lt") return L'<';
  if (name == L"gt") return L'>';
  if (name == L"quot") return L'"';
  if (name == L"apos") return L'\'';
  // A name without "#" is looked up in the table, exact first and then folded: "AMP" misses the
  // exact map and folds to "amp".
  if (name[0] != L'#') return FindXmlEntity(name);
  // "#x41" passes "x41" and gives 65, and "#65" gives 65 too.
  const long long value = NumericReferenceValue(name.substr(1));
  // A negative value means a malformed number; a value of 0 (as in "#0") also returns 0 below and
  // is left as written.
  if (value < 0) return 0;
  // Beyond Unicode or a lone surrogate would be invalid text: left as written.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return static_cast<char32_t>(value);
}

}  // namespace

char32_t FindXmlEntity(std::wstring_view name) {
  const EntityMaps& maps = Maps();
  // The exact map is tried first, so a name spelled as in the table keeps its own character even
  // when another name folds to it.
  if (auto it = maps.exact.find(name); it != maps.exact.end()) return it->second;
  // The decoder's names are at most eight units: folded where they lie.
  wchar_t room[16];
  std::wstring longer;
  wchar_t* folded = room;
  // A name longer than the stack buffer is folded into a heap string instead; no table name is
  // that long, so such a lookup finds nothing.
  if (name.size() > std::size(room)) {
    longer.resize(name.size());
    folded = longer.data();
  }
  for (size_t i = 0; i < name.size(); ++i) folded[i] = FoldAscii(name[i]);
  if (auto it = maps.folded.find(std::wstring_view(folded, name.size())); it != maps.folded.end()) return it->second;
  return 0;
}

std::wstring DecodeXmlEntities(std::wstring_view text) {
  std::wstring out;
  AppendDecodedXmlEntities(text, out);
  return out;
}

void AppendDecodedXmlEntities(std::wstring_view text, std::wstring& out) {
  out.reserve(out.size() + text.size());
  // i is the unit being read; each branch leaves it on the last unit it consumed, and the loop's
  // increment steps past it.
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c != L'&') {
      // The run up to the next "&" as it is.
      size_t next = text.find(L'&', i);
      if (next == std::wstring_view::npos) next = text.size();
      out.append(text.substr(i, next - i));
      // i becomes next - 1 so that the increment lands on the "&" itself, or ends the loop at the
      // text's end.
      i = next - 1;
      continue;
    }
    // Up to 9 ASCII units after the "&", the ";" included.
    size_t semicolon = std::wstring_view::npos;
    // The ";" must lie within nine units of the "&", which leaves at most eight for the name: in
    // "&#1114111;" it is found at i + 9. Any unit above 127 ends the search, so a name holding one
    // is left unresolved.
    for (size_t k = i + 1; k < text.size() && k <= i + 9; ++k) {
      if (text[k] > 127) break;
      if (text[k] == L';') {
        semicolon = k;
        break;
      }
    }
    const char32_t code =
        semicolon == std::wstring_view::npos ? 0 : ResolveReference(text.substr(i + 1, semicolon - i - 1));
    // Only the "&" is copied here; scanning then resumes right after it, so "&&amp;" decodes to
    // "&&".
    if (code == 0) {
      out.push_back(c);
      continue;
    }
    // Wide text holds whole code points.
    out.push_back(static_cast<wchar_t>(code));
    // The loop's increment then moves past the ";".
    i = semicolon;
  }
}

// Reads a number with an optional leading "x" or "X" for hex: "x1F" gives 31 and "12" gives 12. It
// gives -1 when no digits follow, when there are more than ten digits, or when any unit is not a
// digit of the base, so "12a" gives -1.
long long NumericReferenceValue(std::wstring_view digits) {
  const bool hex = !digits.empty() && (digits[0] == L'x' || digits[0] == L'X');
  if (hex) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 10) return -1;
  long long value = 0;  // at most ten digits: no overflow
  for (const wchar_t c : digits) {
    const int digit = hex ? HexDigit(c) : (c >= L'0' && c <= L'9' ? c - L'0' : -1);
    if (digit < 0) return -1;
    value = value * (hex ? 16 : 10) + digit;
  }
  return value;
}
