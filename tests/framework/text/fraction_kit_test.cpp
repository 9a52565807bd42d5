// The fraction text kit: reducing, adding and the texts it writes.
#include <gtest/gtest.h>

#include "tests/support/bench.h"

namespace lessons::testing {
namespace {

// The pair goes in through FRACNUM and FRACDEN, which FormatFractionPair reduces in place, so each
// call also overwrites the texts that the last one left.
void Reduce(Lesson& L, float num, float den) {
  L.FRACNUM = num;
  L.FRACDEN = den;
  L.FormatFractionPair();
}

TEST(FractionKit, ReducedFractionTexts) {
  Bench b;
  auto& L = b.L;
  // For 6/8 the gcd 2 lands in TKAI and the lcm 24 in TBBOYAKY; YY_s keeps the fraction as given,
  // T_s holds the reduced form and F_s the signed one, U_s and DB_s join them with "=", and
  // HYOUJI_s and PLAINF_s carry no marks.
  Reduce(L, 6, 8);
  EXPECT_EQ(L.DB, 2);
  EXPECT_EQ(L.FRACNUM, 3);
  EXPECT_EQ(L.FRACDEN, 4);
  EXPECT_EQ(L.YY_s, "ﾀ6/8ﾀ");
  EXPECT_EQ(L.T_s, "ﾀ3/4ﾀ");
  EXPECT_EQ(L.F_s, "+ﾀ3/4ﾀ");
  EXPECT_EQ(L.U_s, "ﾀ6/8ﾀ=ﾀ3/4ﾀ");
  EXPECT_EQ(L.DB_s, "+ﾀ6/8ﾀ=+ﾀ3/4ﾀ");
  EXPECT_EQ(L.HYOUJI_s, "3/4");
  EXPECT_EQ(L.PLAINF_s, "+3/4");
  EXPECT_EQ(L.TKAI, 2);
  EXPECT_EQ(L.TBBOYAKY, 24);

  // The sign goes outside the marks, so DA1_s holds only the size 3, and DB_s gets no "+" and
  // matches U_s.
  Reduce(L, -6, 8);
  EXPECT_EQ(L.DB, 2);
  EXPECT_EQ(L.FRACNUM, -3);
  EXPECT_EQ(L.DA1_s, "3");
  EXPECT_EQ(L.YY_s, "ﾀ-6/8ﾀ");
  EXPECT_EQ(L.T_s, "-ﾀ3/4ﾀ");
  EXPECT_EQ(L.F_s, "-ﾀ3/4ﾀ");
  EXPECT_EQ(L.XX_s, "");
  EXPECT_EQ(L.U_s, "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ");
  EXPECT_EQ(L.DB_s, L.U_s);
  EXPECT_EQ(L.HYOUJI_s, "-3/4");

  // A negative denominator hands its sign to the numerator, while YY_s still shows the input.
  Reduce(L, 6, -8);
  EXPECT_EQ(L.FRACNUM, -3);
  EXPECT_EQ(L.FRACDEN, 4);
  EXPECT_EQ(L.YY_s, "ﾀ6/-8ﾀ");

  Reduce(L, 8, 4);
  EXPECT_EQ(L.DB, 1);
  EXPECT_EQ(L.T_s, "2");
  EXPECT_EQ(L.F_s, "+2");
  EXPECT_EQ(L.U_s, "ﾀ8/4ﾀ=2");
  EXPECT_EQ(L.DB_s, "+ﾀ8/4ﾀ=+2");

  Reduce(L, 3, 5);
  // DB tells the cases apart as tested here: 0 for no result, 1 for a whole number, 2 when the
  // reduced text differs, and 3 when the fraction stands as given.
  EXPECT_EQ(L.DB, 3);
  EXPECT_EQ(L.U_s, "ﾀ3/5ﾀ");
  EXPECT_EQ(L.DB_s, "+ﾀ3/5ﾀ");
  Reduce(L, -3, 5);
  EXPECT_EQ(L.DB, 2);
  EXPECT_EQ(L.U_s, "ﾀ-3/5ﾀ=-ﾀ3/5ﾀ");

  Reduce(L, 0, 5);
  EXPECT_EQ(L.DB, 1);
  EXPECT_EQ(L.T_s, "0");
  EXPECT_EQ(L.F_s, "+0");
  L.TKAI = 99;
  Reduce(L, 5, 1);
  EXPECT_EQ(L.DB, 1);
  EXPECT_EQ(L.TKAI, 99);  // no reduction needed
  Reduce(L, 5, -1);
  EXPECT_EQ(L.FRACNUM, -5);
  EXPECT_EQ(L.FRACDEN, 1);
  EXPECT_EQ(L.DB, 1);
}

TEST(FractionKit, ZeroDenominatorAndTwoZerosGiveNoResult) {
  Bench b;
  auto& L = b.L;
  Reduce(L, 6, 8);  // leaves texts that must not reappear
  L.TKAI = 7, L.TBBOYAKY = 8;
  // With a zero denominator the pair and the gcd fields are kept, only YY_s is written, and the
  // texts that 6/8 left are emptied.
  Reduce(L, 5, 0);
  EXPECT_EQ(L.DB, 0);
  EXPECT_EQ(L.FRACNUM, 5);
  EXPECT_EQ(L.FRACDEN, 0);
  EXPECT_EQ(L.TKAI, 7);
  EXPECT_EQ(L.TBBOYAKY, 8);
  EXPECT_EQ(L.YY_s, "ﾀ5/0ﾀ");
  for (const std::string* t : {&L.T_s, &L.F_s, &L.U_s, &L.DB_s, &L.HYOUJI_s, &L.PLAINF_s})
    EXPECT_EQ(*t, "");

  // GcdLcm on its own: 0 and 0 give 0 and 0, 4 and 0 give a gcd of 4 and an lcm of 0, and 12 and
  // 18 give 6 and 36.
  L.FRACNUM = 0, L.FRACDEN = 0;
  L.GcdLcm();
  EXPECT_EQ(L.TKAI, 0);
  EXPECT_EQ(L.TBBOYAKY, 0);
  L.FRACNUM = 4, L.FRACDEN = 0;
  L.GcdLcm();
  EXPECT_EQ(L.TKAI, 4);
  EXPECT_EQ(L.TBBOYAKY, 0);
  L.FRACNUM = 12, L.FRACDEN = 18;
  L.GcdLcm();
  EXPECT_EQ(L.TKAI, 6);
  EXPECT_EQ(L.TBBOYAKY, 36);
  // The result takes the divisor's sign: -7 = -3 × 3 + 2, and 7 = -3 × -3 - 2.
  EXPECT_EQ(Lesson::FloorMod(-7, 3), 2);
  EXPECT_EQ(Lesson::FloorMod(7, -3), -2);
}

void Add(Lesson& L, float n1, float d1, float n2, float d2) {
  // DS over A31 is the first fraction and YAK1 over LB8 the second.
  L.DS = n1, L.A31 = d1, L.YAK1 = n2, L.LB8 = d2;
  L.AddFractionsText();
}

TEST(FractionKit, SumsOverTheCommonDenominator) {
  Bench b;
  auto& L = b.L;
  // The common denominator 6 lands in FRACDEN, the numerators scaled to it are 1 and 2, and their
  // sum X4 is 3.
  Add(L, 1, 6, 1, 3);
  EXPECT_EQ(L.FRACDEN, 6);
  EXPECT_EQ(L.KJ2, 1);
  EXPECT_EQ(L.X2, 2);
  EXPECT_EQ(L.X4, 3);
  EXPECT_EQ(L.YY_s, "ﾀ1/6ﾀ");
  EXPECT_EQ(L.F_s, "+ﾀ2/6ﾀ");
  EXPECT_EQ(L.V_s, "ﾀ3/6ﾀ");
  EXPECT_EQ(L.U_s, "ﾀ1+2/6ﾀ");
  EXPECT_EQ(L.E1_s, "ﾀ1/6ﾀ+ﾀ2/6ﾀ");
  EXPECT_EQ(L.A4_s, "ﾀ1/6ﾀ");
  EXPECT_EQ(L.A5_s, "ﾀ2/6ﾀ");

  // -2/3 + 1/3: the sign moves up to DS, so X4 = -2 + 1 = -1.
  Add(L, 2, -3, 1, 3);
  EXPECT_EQ(L.DS, -2);
  EXPECT_EQ(L.A31, 3);
  EXPECT_EQ(L.X4, -1);
  EXPECT_EQ(L.YY_s, "-ﾀ2/3ﾀ");
  EXPECT_EQ(L.U_s, "ﾀ-2+1/3ﾀ");
  EXPECT_EQ(L.E1_s, "-ﾀ2/3ﾀ+ﾀ1/3ﾀ");
  EXPECT_EQ(L.V_s, "-ﾀ1/3ﾀ");

  // -2/-1 becomes 2/1, and over 3 the sum is 6 + 1 = 7.
  Add(L, -2, -1, 1, 3);
  EXPECT_EQ(L.X4, 7);
  EXPECT_EQ(L.FRACDEN, 3);

  // A zero sum keeps the minus sign in V_s, and U_s writes the second numerator's sign in place of
  // "+".
  Add(L, 1, 2, -1, 2);
  EXPECT_EQ(L.X4, 0);
  EXPECT_EQ(L.V_s, "-ﾀ0/2ﾀ");
  EXPECT_EQ(L.DBM2_s, "-ﾀ0/2ﾀ");
  EXPECT_EQ(L.U_s, "ﾀ1-1/2ﾀ");
  EXPECT_EQ(L.E1_s, "ﾀ1/2ﾀ-ﾀ1/2ﾀ");

  // A zero denominator: no sum and every text empty, none left over.
  Add(L, 1, 0, 1, 3);
  EXPECT_EQ(L.FRACDEN, 0);
  EXPECT_EQ(L.X4, 0);
  for (const std::string* t : {&L.DS1_s, &L.YY_s, &L.U_s, &L.V_s, &L.E1_s, &L.A4_s, &L.A5_s})
    EXPECT_EQ(*t, "");
  // A full sum comes first so that the empty texts after it are shown to have been cleared.
  Add(L, 1, 6, 1, 3);
  Add(L, 1, 4, 1, 0);
  EXPECT_EQ(L.U_s, "");
  EXPECT_EQ(L.F_s, "");
}

TEST(FractionKit, RemovingMarkupMarks) {
  Bench b;
  auto& L = b.L;
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"-ﾀ3/4ﾀ", "-3/4"}, {"ﾀ6/8ﾀ=ﾀ3/4ﾀ", "6/83/4"}, {"x^2", "x2"}, {"abc", "abc"},
               {"!2ﾝ", "!2"}};
  for (const auto& c : cases) {
    L.A_s = c.in;
    L.RemoveMarkupMarks();
    EXPECT_EQ(L.A_s, c.out) << c.in;
  }
}

}  // namespace
}  // namespace lessons::testing
