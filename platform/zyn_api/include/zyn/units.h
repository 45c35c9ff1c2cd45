#pragma once

namespace ZYN {

// Files store these numbers, so they never change.
enum class UnitTypeEnum : int {
  kNull = 0,  // no unit is given

  // Length
  kYottameter = 1,
  kZettameter = 2,
  kExameter = 3,
  kPetameter = 4,
  kTerameter = 5,
  kGigameter = 6,
  kMegameter = 7,
  kKilometer = 8,
  kHectometer = 9,
  kDecameter = 10,
  kMeter = 11,
  kDecimeter = 12,
  kCentimeter = 13,
  kMillimeter = 14,
  kMicrometer = 15,
  kNanometer = 16,
  kPicometer = 17,
  kFemtometer = 18,
  kAttometer = 19,
  kZeptometer = 20,
  kYoctometer = 21,
  kPrinterPoint = 22,
  kPrinterPica = 23,
  kNauticalMile = 24,
  kAstronomical = 25,
  kLightYears = 26,
  kParsecs = 27,
  kInch = 28,
  kMil = 29,  // a thousandth of an inch
  kMicroinch = 30,
  kFoot = 31,
  kYard = 32,
  kMile = 33,

  // Angle
  kRadian = 34,
  kDegree = 35,

  // Mass
  kMilligram = 36,
  kGram = 37,
  kKilogram = 38,
  kTonne = 39,  // metric
  kPound = 40,
  kOunce = 41,
  kSlug = 42,
  kTon = 43,  // not metric

  // Time
  kMillisecond = 44,
  kSecond = 45,
  kMinute = 46,
  kHour = 47,
  kDay = 48,
  kWeek = 49,
  kYear = 50,
};

}  // namespace ZYN
