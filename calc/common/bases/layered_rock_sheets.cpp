// The parts of the pile blocks the layered rock calculators write alike.
#include "calc/common/bases/layered_rock_form.h"
#include "calc/common/bases/layered_rock_sheet.h"
#include "calc/common/numbers/number.h"

namespace vk {

namespace col = layered_columns;
using sheet::Field, sheet::LayerNumber, sheet::LayerRows, sheet::Number, sheet::Wide, sheet::Word;

// The three ways of giving rock strength exclude each other. Typed resistances come alone; a typed
// coefficient source without them is manual; anything else without them is automatic. n_ is the
// layer count and pile_ is "ZH" plus the number.
LayeredRockForm::PileSheet::PileSheet(const Values& v, int pileNumber)
    : v_(v),
      pile_("ZH" + std::to_string(pileNumber)),
      type_(v.section.type),
      shown_(ShownType(v.section)),
      word_(SectionWord(shown_)),
      verdict_(v.judgement.text()),
      n_(static_cast<int>(v.layers.size())),
      manual_(!v.typedResistances && v.source == CoefficientSource::Typed),
      automatic_(!v.typedResistances && !manual_),
      precision_(v.precision) {}

// The block head comes first, then the layer count and the strength item: strengthItems[0] when
// resistances are typed, [1] otherwise.
std::vector<std::string> LayeredRockForm::BlockOpening(const Values& v, const std::string& pile,
                                                       const std::array<const char*, 2>& strengthItems) {
  std::vector<std::string> lines = sheet::BlockHead(pile, v.section.type, v.dText, v.cText);
  sheet::Add(lines, {
      "  2.2 基岩参数",
      sheet::Value("      嵌岩段岩层数:", std::to_string(v.layers.size()), {}, sheet::kRunOn),
      sheet::Value("      岩石强度取值:", strengthItems[v.typedResistances ? 0 : 1], {}, sheet::kRunOn),
  });
  return lines;
}

std::vector<std::string> LayeredRockForm::typedResistanceTable(const Values& v, std::string heading1,
                                                               std::string heading2) {
  // Typed unit resistances use the narrower, further indented shape. Each layer row is its number,
  // then lr, side and end, each with the same FormatFixed arguments; the last field has gap 0.
  const auto shape = layered_sheet::kTypedResistanceTable;
  return sheet::LayerTable(shape, {{{std::move(heading1), std::move(heading2)},
                                    LayerRows(static_cast<int>(v.layers.size()), shape, [&v](int r) {
                                      const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
                                      return std::vector<Field>{LayerNumber(ShownCell(v, col::kLayer, r)),
                                                                Number(FormatFixed(lv.lr, 8, 2), 4),
                                                                Wide(FormatFixed(lv.side, 8, 2), 2),
                                                                Wide(FormatFixed(lv.end, 8, 2), 0)};
                                    })}});
}

std::vector<std::string> LayeredRockForm::typedCoefficientTable(const Values& v, std::string heading1,
                                                                std::string heading2) {
  // Typed coefficients use the block's own shape, reading lr, frk and the two coefficients of each
  // layer through TypedCell.
  const auto shape = sheet::kBlockTable;
  return sheet::LayerTable(shape, {{{std::move(heading1), std::move(heading2)},
                                    LayerRows(static_cast<int>(v.layers.size()), shape, [&v](int r) {
                                      const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
                                      return std::vector<Field>{LayerNumber(ShownCell(v, col::kLayer, r)),
                                                                Number(TypedCell(lv, col::kLr), 3),
                                                                Number(TypedCell(lv, col::kFrk), 3),
                                                                Number(TypedCell(lv, col::kTypedC1), 3),
                                                                Number(TypedCell(lv, col::kTypedC2), 2)};
                                    })}});
}

sheet::TableBand LayeredRockForm::resistanceBand(const Values& v, std::string heading) {
  // The bottom layer's total and tip; "-" above it.
  auto force = [&v](int column, int r, int gap) {
    // The choice is made per cell from whether its shown text is empty, not from the row's
    // position, so any layer without a value prints "-".
    return ShownCell(v, column, r).empty() ? Word("-", gap) : Wide(ShownNumber(v, column, r), gap);
  };
  return {{"      岩  计算采用 计算采用 总 阻 力 端 阻 力", std::move(heading)},
          LayerRows(static_cast<int>(v.layers.size()), sheet::kBlockTable, [&](int r) {
            std::vector<Field> fields{LayerNumber(ShownCell(v, col::kLayer, r))};
            // With typed resistances the two coefficient fields print "-". Each row keeps five
            // fields either way: layer, two coefficients, total and tip.
            if (v.typedResistances)
              fields.insert(fields.end(), {Word("-", 1), Word("-", 1)});
            else
              fields.insert(fields.end(),
                            {Number(ShownNumber(v, col::kC1, r), 3), Number(ShownNumber(v, col::kC2, r), 3)});
            fields.insert(fields.end(), {force(col::kTotal, r, 1), force(col::kTip, r, 0)});
            return fields;
          })};
}

sheet::TableBand LayeredRockForm::sideBand(const Values& v, std::string heading1, std::string heading2,
                                           int digits) {
  return {{std::move(heading1), std::move(heading2)},
          LayerRows(static_cast<int>(v.layers.size()), sheet::kBlockTable, [&](int r) {
            // The side sum and the layer side resistance use the caller's digits. The hardness
            // field is "-" when resistances are typed.
            return std::vector<Field>{
                LayerNumber(ShownCell(v, col::kLayer, r)), Wide(ShownNumber(v, col::kSideSum, r, digits), 1),
                Wide(ShownNumber(v, col::kLayerSide, r, digits), 1),
                sheet::LayerShare(ShownCell(v, col::kShareText, r), 2),
                Word(v.typedResistances ? std::string("-") : ShownCell(v, col::kHardness, r), 0)};
          })};
}

sheet::SummaryBand LayeredRockForm::summarySectionBand(const Values& v, const std::string& pile,
                                                       const std::string& word) {
  // SectionBand gets a rectangular flag. A circular section shows "-" for its second size; the
  // other types show cText.
  const bool circular = v.section.type == SectionType::Circular;
  return sheet::SectionBand(pile, word, v.section.type == SectionType::Rectangular, v.dText,
                            circular ? std::string_view("-") : std::string_view(v.cText));
}

}  // namespace vk
