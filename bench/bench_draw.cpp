// One frame of a busy screen: 200 components of every palette kind at zoom
// 100 into a 720 x 1280 buffer, a quarter of them with pictures. Fonts and
// pictures are made once per component, so a frame only draws.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "components/ComponentFactory.h"
#include "components/ComponentImageSource.h"
#include "components/UIComponentList.h"
#include "platform/gfx/Surface.h"

namespace {

class Pictures : public ComponentImageSource {
 public:
  Pictures() {
    pellora::gfx::Surface s(120, 40);
    s.Clear(pellora::gfx::Color(0xFF3080C0));
    m_png = s.EncodePng();
  }
  bool HasImageList(int) const override { return true; }
  std::optional<std::span<const unsigned char>> FindImageData(int seq) const override {
    if (seq != 1) return std::nullopt;
    return std::span<const unsigned char>(m_png);
  }

 private:
  std::vector<unsigned char> m_png;
};

// Every kind the palette offers, in its order.
std::vector<int> PaletteKinds() {
  std::vector<int> kinds;
  for (int i = 0; i < GetPaletteKindCount(); ++i) kinds.push_back(GetPaletteKindAt(i));
  return kinds;
}

void BM_DrawScreenOf200Components(benchmark::State& state) {
  Pictures pictures;
  SetComponentImageSource(&pictures);
  CUIComponentList list;
  const std::vector<int> kinds = PaletteKinds();
  for (int i = 0; i < 200; ++i) {
    int kind = kinds[i % kinds.size()];
    CUIComponent* c = CreateComponent(kind, (i % 4) * 180, (i / 4) * 25, 720, 1280);
    // A new video would cover the whole screen.
    if (kind == UI_VIDEO) c->x = (i % 4) * 180, c->y = (i / 4) * 25, c->width = 170, c->height = 100;
    if (i % 4 == 3) c->SetImageNumber(1, 0);
    if (i % 10 == 0) c->Visible = 0;
    list.Add(c, FALSE);
    c->Text = L"Caption " + std::to_wstring(i);
  }
  pellora::gfx::Surface buffer(720, 1280);
  pellora::gfx::Graphics graphics(buffer.Context());
  const DrawContext context{100, {0, 0}};
  for (auto _ : state) {
    buffer.Clear(pellora::gfx::Color(0xFFFFFFFF));
    list.DrawAll(&graphics, &context);
    benchmark::DoNotOptimize(buffer.GetPixel(10, 10));
  }
  SetComponentImageSource(nullptr);
}
BENCHMARK(BM_DrawScreenOf200Components)->Unit(benchmark::kMillisecond);

}  // namespace
