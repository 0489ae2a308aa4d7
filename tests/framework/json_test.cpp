/*
 * Pins down how JSON text is read, converted, merged and written, and how tables are read on top
 * of it. Parse raises on malformed text where OptParse gives an empty value. A text that was read
 * keeps its values compact and makes nodes when they are first looked at. Several tests guard what
 * follows from that: little memory, one node for each value, and reading on one thread until
 * ReadWhole has run.
 */
#include "framework/json/json.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <functional>
#include <thread>

#include "framework/table_store/json_lite_db.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace VorqPlugin {
namespace {

// What the heap holds now, with or without the address sanitizer, which keeps its own count.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;  // the blocks in use, and those large enough to be mapped apart
#endif
}

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, ANumbersTextDecidesItsClass) {
  const std::pair<const char*, JToken> cases[] = {
      {"7", 7},        {"12345678901", int64_t{12345678901}},
      {"1.5", 1.5f},   {"3e2", 300.0f},
      {"1e-60", 0.0f}, {"1e300", 1e300},
      {"1e400", 0},    {"18446744073709551616", 0},
  };
  // Equality compares the class as well as the value, as the check below the loop shows, so each
  // row fixes both. 1e300 is too large for a float and becomes a double; 1e400 and 2^64 fit
  // nothing and become the int 0.
  for (const auto& [text, node] : cases)
    EXPECT_TRUE(JArray::Parse(fmt::format("[{}]", text)).value()[0] == node) << text;
  EXPECT_FALSE(JToken(1) == JToken(int64_t{1}));
  // 4294967297 is 2^32 + 1, and AsInt keeps the low 32 bits.
  EXPECT_EQ(JToken(int64_t{4294967297}).AsInt(), 1);
  EXPECT_EQ(JToken(-2.9f).AsInt(), -2);
}

TEST(Json, LenientTextIsReadAndWrittenBackCompactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"{'a': 1, /* again */ \"a\": 2, 'b': null} // the end", R"({"a":2,"b":null})"},
      {"[3.0, 0.1, 1e20, 0.00001, 3.14159265358979] [2]", "[3.0,0.1,1E+20,1E-05,3.141593]"},
      {R"(["é\n\"\\😀", true])", R"(["\u00E9\n\"\\\uD83D\uDE00",true])"},
      {R"(["\uD83D\uDE00"])", R"(["\uD83D\uDE00"])"},
  };
  // A repeated name keeps its last value, and whatever follows the root is ignored. A float is
  // written with up to seven digits and keeps its ".0"; characters beyond ASCII are escaped, as a
  // surrogate pair where one unit is not enough.
  for (const auto& [text, written] : cases) EXPECT_EQ(JToken::Parse(text)->ToString(), written);
  EXPECT_EQ(JArray{1234567890123456789.0}.ToString(), "[1.23456789012346E+18]");
  EXPECT_EQ(JObject::OptParse("{'a':[1]}").ToFormatString(), "{\n\t\"a\": [\n\t\t1\n\t]\n}");
}

TEST(Json, MalformedOrBottomlessTextRaisesAndBlankTextIsNothing) {
  // A bare number is refused because the root must be an object or an array. 9223372036854775808
  // is one more than an int64 can hold.
  for (const std::string text : {"5", "{", "[1,", "{'a' 1}", "['\\u12", "[9223372036854775808]", "[/*"}) {
    EXPECT_THROW(JToken::Parse(text), JsonException) << text;
    EXPECT_EQ(JObject::OptParse(text).Count(), 0);
  }
  // A reader that recursed without a limit would run out of stack here instead of raising.
  EXPECT_THROW(JToken::Parse(std::string(1'000'000, '[')), JsonException);
  EXPECT_FALSE(JToken::Parse(" \n"));
  // Well-formed text of the wrong kind gives nothing and does not raise.
  EXPECT_FALSE(JObject::Parse("[]"));
}

// The reader's limit is 128 levels, the root included: at it a document reads, one past it is refused.
TEST(Json, NestingIsReadToTheLimitAndRefusedOnePastIt) {
  constexpr int kLimit = 128;
  const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const auto objects = [](int depth) {
    std::string text;
    // One opening fewer than the depth, because the innermost "{}" is a level itself: depth 3
    // gives {'a':{'a':{}}}.
    for (int i = 1; i < depth; ++i) text += "{'a':";
    return text + "{}" + std::string(depth - 1, '}');
  };
  for (const auto& nested : {std::function<std::string(int)>(arrays), std::function<std::string(int)>(objects)}) {
    EXPECT_NO_THROW(JToken::Parse(nested(kLimit)));
    EXPECT_THROW(JToken::Parse(nested(kLimit + 1)), JsonException);
  }
}

// Space, tab, line feed and carriage return, as texts saved on any system have them.
TEST(Json, EveryKindOfWhiteSpaceSeparatesTokens) {
  for (const std::string_view space : {" ", "\t", "\n", "\r", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(space)));
    // Doubled braces stand for single ones, and {0} puts the white space at each place where it
    // may occur.
    const std::string text = fmt::format("{0}{{{0}'a'{0}:{0}[1{0},{0}2]{0}/* note */{0}}}{0}", space);
    EXPECT_EQ(JToken::Parse(text)->ToString(), R"({"a":[1,2]})");
  }
  EXPECT_EQ(JToken::Parse("[1, // one\r\n2]")->ToString(), "[1,2]");
}

TEST(Json, TheThreeAccessorFamiliesThrowGiveNothingOrGiveTheDefault) {
  const JObject json{{"n", "12"}, {"list", JArray{1}}};
  EXPECT_THAT([&] { json["n"].AsInt(); },
              ThrowsMessage<JInvalidTypeException>(R"(Try to do AsInt() on String token! (name="n"))"));
  // GetInt wants a real number and gives nothing for the string "12", while OptInt below converts
  // it.
  EXPECT_FALSE(json["n"].GetInt());
  EXPECT_EQ(json["n"].OptInt(7), 12);
  EXPECT_EQ(json["lost"].OptInt(7), 7);
  // A lost name gives a token that can still be asked for a default, but looking further into it
  // raises. Get with a dotted path goes all the way without raising.
  EXPECT_THROW(json["lost"]["deeper"], JInvalidTypeException);
  EXPECT_EQ(json.Get("lost.deeper").Name(), "deeper");
  EXPECT_THROW(json["list"][1], JIndexOutOfRangeException);
}

TEST(Json, MergingGoesDeepAndTakesCopies) {
  JObject into = JObject::OptParse("{'a':{'x':1},'b':[1,2]}");
  JObject other = JObject::OptParse("{'a':{'y':2},'b':[9],'c':{}}");
  // Objects merge by name and arrays by position, so [9] replaces the first element of [1,2] and
  // leaves the second.
  into.Merge(other);
  // Changed after the merge to show that c was copied into the target and is not shared.
  other["c"].Set("late", 1);
  EXPECT_EQ(into.ToString(), R"({"a":{"x":1,"y":2},"b":[9,2],"c":{}})");
}

// A reader that made a node of every value at once would hold 130 to 220 bytes for each, up to 70 times a text of
// short values.
TEST(Json, AReadTextHoldsASmallMultipleOfItsSizeUntilItIsLookedAt) {
  for (const std::string_view item : {"0", "{}", "[]", R"("m":0)"}) {
    SCOPED_TRACE(item);
    const bool isMember = item.starts_with('"');
    std::string text = isMember ? "{" : "[";
    for (int i = 0; i < 19'000; ++i) {
      if (i > 0) text += ',';
      text += isMember ? fmt::format(R"("m{}":0)", i) : std::string(item);
    }
    text += isMember ? "}" : "]";
    // Measured once the text is built, so that only what the reader allocates is compared.
    const size_t before = HeapInUse();
    const JReply read = JReply::Read(R"({"P":)" + text + "}");
    ASSERT_TRUE(read.Object);
    // For the item "0" the text has 38001 bytes, which allows about 24 bytes for each value, far
    // less than a node takes.
    EXPECT_LT(HeapInUse() - before, 12 * text.size());
    if (isMember) continue;
    EXPECT_EQ((*read.Object)["P"].Count(), 19'000);
    EXPECT_LT(HeapInUse() - before, 12 * text.size()) << "counting an array's values made their nodes";
  }
}

// Nodes are made from the text as they are first looked at; they must behave as if all were made at once.
TEST(Json, ValuesMadeLateBehaveAsValuesMadeAtOnce) {
  const JObject root = JObject::OptParse("{'o':{'a':1,'b':[2,{'c':3}],'a':4},'list':[[5],[6,7]]}");
  JToken first = root["o"];
  const JToken again = root["o"];
  first.Set("d", 8);
  EXPECT_EQ(again["d"].AsInt(), 8) << "two looks at one member give one node";
  EXPECT_EQ(again.AsObject().Keys(), (std::vector<std::string>{"a", "b", "d"})) << "a repeated name keeps its place";
  EXPECT_EQ(again["a"].AsInt(), 4);
  EXPECT_EQ(again["b"][1].Name(), "");
  EXPECT_EQ(again["b"][1]["c"].Name(), "c");

  const JToken list = root["list"];
  // Copied before the inner arrays have been looked at. The copy must still make nodes of its own,
  // or the two additions below would show up on both sides.
  const JToken copy = list.Copy();
  list[1].AsArray().Add(9);
  copy[0].AsArray().Add(10);
  EXPECT_EQ(list.ToString(), "[[5],[6,7,9]]");
  EXPECT_EQ(copy.ToString(), "[[5,10],[6,7]]");
  EXPECT_EQ(list[1].Count(), 3);
  EXPECT_EQ(root.ToString(), R"({"o":{"a":4,"b":[2,{"c":3}],"d":8},"list":[[5],[6,7,9]]})");
  EXPECT_EQ(JToken(JArray::OptParse("[1]")) == JToken(JArray::OptParse("[1]")), false) << "collections by identity";
}

// A read value makes its nodes inside const reads, so another thread must not read it until it is read whole.
TEST(Json, AValueIsLookedIntoOnlyOnItsReadersThreadUntilItIsReadWhole) {
#ifdef NDEBUG
  GTEST_SKIP() << "the check is made in debug builds";
#endif
  const auto onAnotherThread = [](const std::function<void()>& read) {
    std::string failure;
    std::thread([&] {
      // An exception that left the thread's function would end the program, so its message is
      // carried out as text. The join comes before the string is read.
      try {
        read();
      } catch (const std::logic_error& error) {
        failure = error.what();
      }
    }).join();
    return failure;
  };
  const JObject table = JObject::OptParse("{'rows':[[1,'a'],[2,'b']],'name':'Hero'}");
  // Looked up here, on the reading thread, so the nodes for cell and row exist already. The
  // elements of row do not, and row[0] on another thread would have to make them.
  const JToken cell = table["rows"][1][1];
  const JToken row = table["rows"][0];
  EXPECT_THAT(onAnotherThread([&] { (void)row[0]; }), HasSubstr("looked into on another"));
  EXPECT_EQ(onAnotherThread([&] { EXPECT_EQ(cell.AsString(), "b"); }), "") << "a scalar has nothing left to make";
  EXPECT_EQ(onAnotherThread([&] { EXPECT_EQ(row.Count(), 2); }), "") << "a count is read off the text";
  // Makes all nodes that are still missing, after which another thread may read the table.
  table.ReadWhole();
  EXPECT_EQ(onAnotherThread([&] { EXPECT_EQ(table.ToString(), R"({"rows":[[1,"a"],[2,"b"]],"name":"Hero"})"); }), "");
}

TEST(TableStore, CellsAreFoundByColumnAndAFaultNamesItsTable) {
  JsonLiteDB db;
  EXPECT_EQ(db["Hero"], nullptr);
  // The columns are out of order and the second row is short: it has a Rate but no ID, which the
  // reader reports as an invalid token.
  db.Load("{'Hero':{'Columes':['Rate','ID'],'Values':[[2.5,7],[3]]}}");
  TableReader row = db["Hero"]->GetReader();
  ASSERT_TRUE(row.Read());
  // The Rate of 2.5 is cut to 2, and a column that does not exist gives the default.
  EXPECT_EQ(std::tuple(row["ID"].AsInt(), row["Rate"].AsInt(), row["Lost"].OptInt(5)), std::tuple(7, 2, 5));
  EXPECT_TRUE(row.Read() && !row["ID"].IsValid() && !row.Read());

  // The second Hero row has no ID, so AsInt raises inside the callback, and the error that comes
  // out must name the table. A table that does not exist raises with its name too.
  const auto readIDs = [&](const char* table) { db.ForEachRow(table, [](const TableReader& r) { r["ID"].AsInt(); }); };
  EXPECT_THAT([&] { readIDs("Hero"); }, ThrowsMessage<JsonException>(HasSubstr("Hero")));
  EXPECT_THAT([&] { readIDs("Map"); }, ThrowsMessage<JsonException>(HasSubstr("Map")));
  // A repeated column is refused, and the Hero table loaded before is gone afterwards as well.
  EXPECT_ANY_THROW(db.Load("{'Hero':{'Columes':['ID','ID'],'Values':[]}}"));
  EXPECT_EQ(db["Hero"], nullptr);
}

}  // namespace
}  // namespace VorqPlugin
