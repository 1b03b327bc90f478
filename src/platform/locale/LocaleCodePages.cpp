#include "platform/locale/LocaleCodePages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vc::platform {
namespace {

using Entry = std::pair<LCID, int>;

// Every specific locale of Windows with its default ANSI code page, sorted by id.
constexpr std::array kLocales = std::to_array<Entry>({
    {0x0401, 1256},  // ar-SA
    {0x0402, 1251},  // bg-BG
    {0x0403, 1252},  // ca-ES
    {0x0404, 950},   // zh-TW
    {0x0405, 1250},  // cs-CZ
    {0x0406, 1252},  // da-DK
    {0x0407, 1252},  // de-DE
    {0x0408, 1253},  // el-GR
    {0x0409, 1252},  // en-US
    {0x040A, 1252},  // es-ES, traditional sort
    {0x040B, 1252},  // fi-FI
    {0x040C, 1252},  // fr-FR
    {0x040D, 1255},  // he-IL
    {0x040E, 1250},  // hu-HU
    {0x040F, 1252},  // is-IS
    {0x0410, 1252},  // it-IT
    {0x0411, 932},   // ja-JP
    {0x0412, 949},   // ko-KR
    {0x0413, 1252},  // nl-NL
    {0x0414, 1252},  // nb-NO
    {0x0415, 1250},  // pl-PL
    {0x0416, 1252},  // pt-BR
    {0x0417, 1252},  // rm-CH
    {0x0418, 1250},  // ro-RO
    {0x0419, 1251},  // ru-RU
    {0x041A, 1250},  // hr-HR
    {0x041B, 1250},  // sk-SK
    {0x041C, 1250},  // sq-AL
    {0x041D, 1252},  // sv-SE
    {0x041E, 874},   // th-TH
    {0x041F, 1254},  // tr-TR
    {0x0420, 1256},  // ur-PK
    {0x0421, 1252},  // id-ID
    {0x0422, 1251},  // uk-UA
    {0x0423, 1251},  // be-BY
    {0x0424, 1250},  // sl-SI
    {0x0425, 1257},  // et-EE
    {0x0426, 1257},  // lv-LV
    {0x0427, 1257},  // lt-LT
    {0x0428, 1251},  // tg-Cyrl-TJ
    {0x0429, 1256},  // fa-IR
    {0x042A, 1258},  // vi-VN
    {0x042B, 0},     // hy-AM
    {0x042C, 1254},  // az-Latn-AZ
    {0x042D, 1252},  // eu-ES
    {0x042E, 1252},  // hsb-DE
    {0x042F, 1251},  // mk-MK
    {0x0430, 1252},  // st-ZA
    {0x0431, 1252},  // ts-ZA
    {0x0432, 1252},  // tn-ZA
    {0x0433, 1252},  // ve-ZA
    {0x0434, 1252},  // xh-ZA
    {0x0435, 1252},  // zu-ZA
    {0x0436, 1252},  // af-ZA
    {0x0437, 0},     // ka-GE
    {0x0438, 1252},  // fo-FO
    {0x0439, 0},     // hi-IN
    {0x043A, 0},     // mt-MT
    {0x043B, 1252},  // se-NO
    {0x043E, 1252},  // ms-MY
    {0x043F, 1251},  // kk-KZ
    {0x0440, 1251},  // ky-KG
    {0x0441, 1252},  // sw-KE
    {0x0442, 1250},  // tk-TM
    {0x0443, 1254},  // uz-Latn-UZ
    {0x0444, 1251},  // tt-RU
    {0x0445, 0},     // bn-IN
    {0x0446, 0},     // pa-IN
    {0x0447, 0},     // gu-IN
    {0x0448, 0},     // or-IN
    {0x0449, 0},     // ta-IN
    {0x044A, 0},     // te-IN
    {0x044B, 0},     // kn-IN
    {0x044C, 0},     // ml-IN
    {0x044D, 0},     // as-IN
    {0x044E, 0},     // mr-IN
    {0x044F, 0},     // sa-IN
    {0x0450, 1251},  // mn-MN
    {0x0451, 0},     // bo-CN
    {0x0452, 1252},  // cy-GB
    {0x0453, 0},     // km-KH
    {0x0454, 0},     // lo-LA
    {0x0456, 1252},  // gl-ES
    {0x0457, 0},     // kok-IN
    {0x045A, 0},     // syr-SY
    {0x045B, 0},     // si-LK
    {0x045D, 0},     // iu-Cans-CA
    {0x045E, 0},     // am-ET
    {0x0461, 0},     // ne-NP
    {0x0462, 1252},  // fy-NL
    {0x0463, 0},     // ps-AF
    {0x0464, 1252},  // fil-PH
    {0x0465, 0},     // dv-MV
    {0x0468, 1252},  // ha-Latn-NG
    {0x046A, 1252},  // yo-NG
    {0x046B, 1252},  // quz-BO
    {0x046C, 1252},  // nso-ZA
    {0x046D, 1251},  // ba-RU
    {0x046E, 1252},  // lb-LU
    {0x046F, 1252},  // kl-GL
    {0x0470, 1252},  // ig-NG
    {0x0478, 0},     // ii-CN
    {0x047A, 1252},  // arn-CL
    {0x047C, 1252},  // moh-CA
    {0x047E, 1252},  // br-FR
    {0x0480, 1256},  // ug-CN
    {0x0481, 0},     // mi-NZ
    {0x0482, 1252},  // oc-FR
    {0x0483, 1252},  // co-FR
    {0x0484, 1252},  // gsw-FR
    {0x0485, 1251},  // sah-RU
    {0x0486, 1252},  // qut-GT
    {0x0487, 1252},  // rw-RW
    {0x0488, 1252},  // wo-SN
    {0x048C, 1256},  // prs-AF
    {0x0491, 1252},  // gd-GB
    {0x0492, 1256},  // ku-Arab-IQ
    {0x0801, 1256},  // ar-IQ
    {0x0804, 936},   // zh-CN
    {0x0807, 1252},  // de-CH
    {0x0809, 1252},  // en-GB
    {0x080A, 1252},  // es-MX
    {0x080C, 1252},  // fr-BE
    {0x0810, 1252},  // it-CH
    {0x0813, 1252},  // nl-BE
    {0x0814, 1252},  // nn-NO
    {0x0816, 1252},  // pt-PT
    {0x081A, 1250},  // sr-Latn-CS
    {0x081D, 1252},  // sv-FI
    {0x082C, 1251},  // az-Cyrl-AZ
    {0x082E, 1252},  // dsb-DE
    {0x083B, 1252},  // se-SE
    {0x083C, 1252},  // ga-IE
    {0x083E, 1252},  // ms-BN
    {0x0843, 1251},  // uz-Cyrl-UZ
    {0x0845, 0},     // bn-BD
    {0x0850, 0},     // mn-Mong-CN
    {0x085D, 1252},  // iu-Latn-CA
    {0x085F, 1252},  // tzm-Latn-DZ
    {0x086B, 1252},  // quz-EC
    {0x0C01, 1256},  // ar-EG
    {0x0C04, 950},   // zh-HK
    {0x0C07, 1252},  // de-AT
    {0x0C09, 1252},  // en-AU
    {0x0C0A, 1252},  // es-ES
    {0x0C0C, 1252},  // fr-CA
    {0x0C1A, 1251},  // sr-Cyrl-CS
    {0x0C3B, 1252},  // se-FI
    {0x0C6B, 1252},  // quz-PE
    {0x1001, 1256},  // ar-LY
    {0x1004, 936},   // zh-SG
    {0x1007, 1252},  // de-LU
    {0x1009, 1252},  // en-CA
    {0x100A, 1252},  // es-GT
    {0x100C, 1252},  // fr-CH
    {0x101A, 1250},  // hr-BA
    {0x103B, 1252},  // smj-NO
    {0x1401, 1256},  // ar-DZ
    {0x1404, 950},   // zh-MO
    {0x1407, 1252},  // de-LI
    {0x1409, 1252},  // en-NZ
    {0x140A, 1252},  // es-CR
    {0x140C, 1252},  // fr-LU
    {0x141A, 1250},  // bs-Latn-BA
    {0x143B, 1252},  // smj-SE
    {0x1801, 1256},  // ar-MA
    {0x1809, 1252},  // en-IE
    {0x180A, 1252},  // es-PA
    {0x180C, 1252},  // fr-MC
    {0x181A, 1250},  // sr-Latn-BA
    {0x183B, 1252},  // sma-NO
    {0x1C01, 1256},  // ar-TN
    {0x1C09, 1252},  // en-ZA
    {0x1C0A, 1252},  // es-DO
    {0x1C1A, 1251},  // sr-Cyrl-BA
    {0x1C3B, 1252},  // sma-SE
    {0x2001, 1256},  // ar-OM
    {0x2009, 1252},  // en-JM
    {0x200A, 1252},  // es-VE
    {0x201A, 1251},  // bs-Cyrl-BA
    {0x203B, 1252},  // sms-FI
    {0x2401, 1256},  // ar-YE
    {0x2409, 1252},  // en-029
    {0x240A, 1252},  // es-CO
    {0x241A, 1250},  // sr-Latn-RS
    {0x243B, 1252},  // smn-FI
    {0x2801, 1256},  // ar-SY
    {0x2809, 1252},  // en-BZ
    {0x280A, 1252},  // es-PE
    {0x281A, 1251},  // sr-Cyrl-RS
    {0x2C01, 1256},  // ar-JO
    {0x2C09, 1252},  // en-TT
    {0x2C0A, 1252},  // es-AR
    {0x2C1A, 1250},  // sr-Latn-ME
    {0x3001, 1256},  // ar-LB
    {0x3009, 1252},  // en-ZW
    {0x300A, 1252},  // es-EC
    {0x301A, 1251},  // sr-Cyrl-ME
    {0x3401, 1256},  // ar-KW
    {0x3409, 1252},  // en-PH
    {0x340A, 1252},  // es-CL
    {0x3801, 1256},  // ar-AE
    {0x380A, 1252},  // es-UY
    {0x3C01, 1256},  // ar-BH
    {0x3C0A, 1252},  // es-PY
    {0x4001, 1256},  // ar-QA
    {0x4009, 1252},  // en-IN
    {0x400A, 1252},  // es-BO
    {0x4409, 1252},  // en-MY
    {0x440A, 1252},  // es-SV
    {0x4809, 1252},  // en-SG
    {0x480A, 1252},  // es-HN
    {0x4C0A, 1252},  // es-NI
    {0x500A, 1252},  // es-PR
    {0x540A, 1252},  // es-US
});

static_assert(std::adjacent_find(kLocales.begin(), kLocales.end(), [](const Entry& a, const Entry& b) {
                return a.first >= b.first;
              }) == kLocales.end(),
              "locale ids must be unique and ascending");

constexpr LCID kLanguageIdMask = 0xFFFF;
constexpr LCID kSortIdMask = 0xF0000;

}  // namespace

std::optional<int> DefaultAnsiCodePage(LCID locale) {
  if ((locale & ~(kLanguageIdMask | kSortIdMask)) != 0) return std::nullopt;
  const LCID language = locale & kLanguageIdMask;
  const auto found = std::lower_bound(kLocales.begin(), kLocales.end(), Entry{language, 0},
                                      [](const Entry& a, const Entry& b) { return a.first < b.first; });
  if (found == kLocales.end() || found->first != language) return std::nullopt;
  return found->second;
}

}  // namespace vc::platform
