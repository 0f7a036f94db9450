#pragma once
// Golden lines of the pile block that the circular socket calculators write
// alike for their default pile (d 1000 mm, socket 1.0d, C30, frk 25 MPa):
// the head with its inputs, which every such block shares, and the capacity
// and summary of the calculators that take the socket coefficient ζr.
#include <initializer_list>
#include <string>
#include <vector>

namespace vk::test {

// The lines of `parts`, one after the other.
inline std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// How every calculator's block of its first pile opens for a circle of
// d 1000 mm.
inline const std::vector<std::string> kCircleBlockOpening = {
    "================== 嵌岩桩计算书 ==================",
    "1.基桩编号: ZH1",
    "2.输入数据",
    "  2.1 基桩参数",
    "      桩身截面类型:                      圆桩",
    "      桩身直径d:                         1000 mm",
};

// From the block's title to the rock strength.
inline const std::vector<std::string> kDefaultPileHead = Lines({
    kCircleBlockOpening,
    {
        "      桩身嵌岩深度hr:                    1.0d",
        "      桩身混凝土强度等级:                 C30",
        "  2.2 基岩参数",
        "      岩石单轴抗压强度标准值frk:        25.00 MPa",
    },
});

// From the depth ratio hr/d to the shaft strength Rc.
inline const std::vector<std::string> kDefaultPileCapacity = {
    "  4.3 嵌岩深径比hr/d:                    1.00",
    "      嵌岩段侧阻和端阻综合系数ζr:     0.8567",
    "      嵌岩段总极限阻力标准值Qrk:     16820.61 kN",
    "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
    "  4.5 桩竖向极限承载力标准值Quk:     16820.61 kN",
    "      安全系数K:                         2.00",
    "      单桩竖向承载力特征值Ra:         8410.31 kN",
    "  4.6 基桩成桩工艺:              泥浆护壁成桩",
    "      基桩成桩工艺系数ψc:               0.70",
    "      桩身混凝土强度设计值fc:           14.30 MPa",
    "      桩身正截面受压承载力设计值Rc:   7861.84 kN",
};

// From "5.基桩主要数据汇总" to the block's closing rule.
inline const std::vector<std::string> kDefaultPileSummary = {
    "5.基桩主要数据汇总",
    "      ---------------------------------------",
    "      基    桩  桩身截面  桩身直径  嵌岩深度 ",
    "      编    号  类    型    d(mm)    hr(mm)  ",
    "      ---------------------------------------",
    "        ZH1      圆  桩     1000      1.0d   ",
    "      ---------------------------------------",
    "      岩石强度  桩承载力  桩混凝土  桩身强度 ",
    "      frk(MPa)   Ra(kN)   强度等级   Rc(kN)  ",
    "      ---------------------------------------",
    "        25.00     8410       C30      7862   ",
    "      ---------------------------------------",
    "==================================================",
};

// Section 3 of the JGJ 94-2008 blocks that split the socket resistance into
// side and tip parts, up to "4.承载力计算".
inline const std::vector<std::string> kSplitResistanceFormulas = {
    "3.采用规范及公式",
    "  3.1 采用规范: 《建筑桩基技术规范》",
    "                   (JGJ 94-2008)",
    "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
    "                 Quk=Qsk+Qrk        (5.3.9-1)",
    "                 Qsk=μ∑qsik.li    (5.3.9-2)",
    "                 Qrk=Qrs+Qrp       (条文说明)",
    "                 Qrs=ζs.frk.μ.hr (条文说明)",
    "                 Qrp=ζp.frk.Ap    (条文说明)",
    "                 N≤ψc.fc.Aps      (5.8.2-2)",
    "4.承载力计算",
};


}  // namespace vk::test
