/*
 * Tests the help-file parser and the pages built from it, then checks the shipped help assets
 * against the game's rules and its button captions. parseHelpFile turns the text into a title and
 * topics, and helpKeywordIndex, helpContentsHtml, helpKeywordIndexHtml, helpTopicHtml and
 * findHelpTopic all work on that parsed result. The local helpers plainText, quotedAfter,
 * linkedIds and boldInPassage scan raw HTML by plain string search, so that phrases, links and
 * bold captions can be compared across velkor.HLP, help.html and README.md. The shipped files are
 * read under VELKOR_SOURCE_DIR, so these tests need the source tree, not only the build.
 */
#include "screen/logic/help_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "controls/shot_controls.h"
#include "screen/logic/menu_handlers.h"
#include "state/form.h"

namespace velkor {
namespace {

// The sample covers the parser's edge cases: a CRLF title line, a line before the first topic,
// keywords with stray blanks and an empty entry, an ampersand in a title, a keywords line after
// the body, and a topic with no title.
constexpr const char* kSample =
    "title: Sample Help\r\n"
    "ignored before the first topic\n"
    "[play] How to play\n"
    "keywords: Shot; aim ;; power\n"
    "<p>Press <b>SHOT!</b>.</p>\n"
    "[rules] Nine-ball & fouls\n"
    "<p>Hit the lowest ball first.</p>\n"
    "keywords: foul; Ball in hand\n"
    "[x]\n";

// Three topics are expected, and each body keeps its own lines but not its keywords line.
TEST(HelpFile, ParsesTopicsKeywordsAndBodies) {
  const HelpFile h = parseHelpFile(kSample);
  EXPECT_EQ(h.title, "Sample Help");
  ASSERT_EQ(h.topics.size(), 3u);
  EXPECT_EQ(h.topics[0].id, "play");
  EXPECT_EQ(h.topics[0].title, "How to play");
  // " aim " comes out trimmed and the empty entry between ";;" is dropped, so three keywords
  // remain, not four.
  EXPECT_EQ(h.topics[0].keywords, (std::vector<std::string>{"Shot", "aim", "power"}));
  EXPECT_EQ(h.topics[0].body, "<p>Press <b>SHOT!</b>.</p>\n");
  EXPECT_EQ(h.topics[1].keywords, (std::vector<std::string>{"foul", "Ball in hand"}))
      << "a keywords line may follow the body";
  // "[x]" with nothing after the bracket still makes a topic, with an empty title.
  EXPECT_EQ(h.topics[2].title, "");
}

// Case-blind order puts "aim" before "Ball in hand" before "foul" before "power" before "Shot". A
// plain byte order would instead put "Ball" and "Shot" first.
TEST(HelpFile, KeywordIndexIsSortedWithoutRegardToCase) {
  const HelpFile h = parseHelpFile(kSample);
  std::vector<std::string> order;
  for (const HelpKeyword& k : helpKeywordIndex(h)) order.push_back(k.keyword + ">" + k.topicId);
  EXPECT_EQ(order, (std::vector<std::string>{"aim>play", "Ball in hand>rules", "foul>rules",
                                             "power>play", "Shot>play"}));
}

TEST(HelpFile, PagesLinkToTopicsAndEscapeTitles) {
  const HelpFile h = parseHelpFile(kSample);
  const std::string contents = helpContentsHtml(h);
  // The "&" of the title must reach the contents page as "&amp;".
  EXPECT_NE(contents.find("<a href=\"#rules\">Nine-ball &amp; fouls</a>"), std::string::npos);
  const std::string index = helpKeywordIndexHtml(h);
  // The index page follows the sorted index, so the link for "aim" comes before the one for
  // "foul".
  EXPECT_LT(index.find("#play\">aim"), index.find("#rules\">foul"));
  ASSERT_NE(findHelpTopic(h, "rules"), nullptr);
  EXPECT_EQ(findHelpTopic(h, "none"), nullptr);
  EXPECT_NE(helpTopicHtml(h, *findHelpTopic(h, "play")).find("<b>SHOT!</b>"), std::string::npos)
      << "bodies are HTML and kept as written";
}

// A path that can't be opened gives an empty optional. The shipped file must parse to at least 4
// topics and 10 keywords, and every keyword must lead to a topic that exists.
TEST(HelpFile, MissingFileGivesNothingAndTheShippedFileHasTopicsAndKeywords) {
  EXPECT_FALSE(loadHelpFile("/nonexistent/velkor.HLP").has_value());
  const auto shipped = loadHelpFile(std::string(VELKOR_SOURCE_DIR) + "/assets/velkor.HLP");
  ASSERT_TRUE(shipped.has_value());
  EXPECT_GE(shipped->topics.size(), 4u);
  EXPECT_GE(helpKeywordIndex(*shipped).size(), 10u);
  for (const HelpKeyword& k : helpKeywordIndex(*shipped)) {
    EXPECT_NE(findHelpTopic(*shipped, k.topicId), nullptr) << k.keyword;
  }
}

// The rules a player meets and asks about, each with its topic in the help file, its section in
// the help page, and a phrase that must stand in both.
struct PlayerTopic {
  // Topic id in velkor.HLP, and also the id of the matching <h2> section in help.html.
  const char* id;
  // A keyword that the index must map to this id exactly, case included.
  const char* keyword;
  // Compared after plainText, so it may span a line break or a tag in the source.
  const char* phrase;
};
constexpr PlayerTopic kPlayerTopics[] = {
    {"controls", "dashed circle", "where the cue ball will be when it touches the"},
    {"ballinhand", "ball in hand", "drag it to any place on the table"},
    {"rules", "foul", "lowest-numbered ball"},
    {"back", "Back", "one shot, one turn and one foul"},
    {"records", "top 10", "10 turns or"},
    {"quib", "level", "two matches against it in a row"},
    {"demo", "demonstration", "30 seconds on the title screen"},
};

// Binary mode keeps the bytes as stored. A file that can't be opened yields an empty string, which
// the page test rejects with ASSERT_FALSE(page.empty()).
std::string readSource(const std::string& name) {
  std::ifstream in(std::string(VELKOR_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Tags and line breaks out, so a phrase may run over a wrapped line or a <b>.
std::string plainText(const std::string& html) {
  // Each '<' starts skipping before the check and each '>' ends it after the check, so neither
  // bracket is copied. Entities such as "&amp;" are left as written.
  std::string out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    if (!inTag) {
      const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
      if (!blank) {
        out += c;
      } else if (!out.empty() && out.back() != ' ') {
        out += ' ';
      }
    }
    if (c == '>') inTag = false;
  }
  return out;
}

// Every value that follows `opening` up to the next double quote.
std::set<std::string> quotedAfter(const std::string& html, const std::string& opening) {
  // The search restarts at at + 1, so it finds every occurrence, and the set drops repeats. If a
  // value has no closing quote, find gives npos and substr takes the rest of the text.
  std::set<std::string> values;
  for (std::size_t at = html.find(opening); at != std::string::npos;
       at = html.find(opening, at + 1)) {
    const std::size_t from = at + opening.size();
    values.insert(html.substr(from, html.find('"', from) - from));
  }
  return values;
}

// Every "#id" link of a page.
std::set<std::string> linkedIds(const std::string& html) { return quotedAfter(html, "href=\"#"); }

// The first loop checks each player topic for a contents entry, an index keyword and its phrase.
// The second requires every topic to have keywords and every "#id" link in a body to name a topic
// that exists.
TEST(HelpFile, ShippedTopicsTellTheRulesAPlayerMeetsAndAreReachable) {
  const auto help = loadHelpFile(std::string(VELKOR_SOURCE_DIR) + "/assets/velkor.HLP");
  ASSERT_TRUE(help.has_value());
  const std::set<std::string> inContents = linkedIds(helpContentsHtml(*help));
  const std::vector<HelpKeyword> index = helpKeywordIndex(*help);
  for (const PlayerTopic& t : kPlayerTopics) {
    const HelpTopic* topic = findHelpTopic(*help, t.id);
    ASSERT_NE(topic, nullptr) << t.id;
    EXPECT_TRUE(inContents.count(t.id)) << t.id << " is listed in the contents";
    EXPECT_TRUE(std::any_of(index.begin(), index.end(), [&](const HelpKeyword& k) {
      return k.keyword == t.keyword && k.topicId == t.id;
    })) << "the keyword index leads from \"" << t.keyword << "\" to " << t.id;
    EXPECT_NE(plainText(topic->body).find(t.phrase), std::string::npos) << t.id;
  }
  for (const HelpTopic& topic : help->topics) {
    EXPECT_FALSE(topic.keywords.empty()) << topic.id;
    for (const std::string& id : linkedIds(topic.body)) {
      EXPECT_NE(findHelpTopic(*help, id), nullptr) << topic.id << " links to " << id;
    }
  }
}

TEST(HelpPage, ShippedPageHasTheSameTopicsInItsContents) {
  const std::string page = readSource("assets/help.html");
  ASSERT_FALSE(page.empty());
  // The contents list runs from id="contents" to its first </ul>. If the id is missing, both finds
  // give npos and the ASSERT stops the test.
  const std::size_t contentsEnd = page.find("</ul>", page.find("id=\"contents\""));
  ASSERT_NE(contentsEnd, std::string::npos);
  // Links are taken from the start of the page up to that </ul>, so links before the contents
  // element count too.
  const std::set<std::string> inContents = linkedIds(page.substr(0, contentsEnd));
  const std::set<std::string> sections = quotedAfter(page, "<h2 id=\"");
  // Every in-page link anywhere on the page must land on an <h2> id.
  for (const std::string& target : linkedIds(page)) {
    EXPECT_TRUE(sections.count(target)) << "a link to #" << target << " finds its section";
  }
  const std::string text = plainText(page);
  for (const PlayerTopic& t : kPlayerTopics) {
    EXPECT_TRUE(sections.count(t.id)) << t.id;
    EXPECT_TRUE(inContents.count(t.id)) << t.id << " is listed in the contents";
    EXPECT_NE(text.find(t.phrase), std::string::npos) << t.id;
  }
}

// The texts in bold in the passage that the bold lead word opens, up to the end of its paragraph
// or list item.
std::vector<std::string> boldInPassage(const std::string& html, const std::string& lead) {
  // The passage starts after the bold lead word and ends at whichever of </p> or </li> comes
  // first. For example, "<b>Shoot</b> <b>A</b> or <b>B</b></p>" gives {"A", "B"}.
  const std::string opening = "<b>" + lead + "</b>";
  const std::size_t from = html.find(opening);
  if (from == std::string::npos) return {};
  // A missing end tag gives npos, the largest value, so min picks the other one. If both are
  // missing, substr runs to the end of the text.
  const std::size_t to = std::min(html.find("</p>", from), html.find("</li>", from));
  const std::string passage = html.substr(from + opening.size(), to - from - opening.size());
  std::vector<std::string> bold;
  for (std::size_t at = passage.find("<b>"); at != std::string::npos;
       at = passage.find("<b>", at + 1)) {
    // 3 is the length of "<b>".
    const std::size_t start = at + 3;
    bold.push_back(passage.substr(start, passage.find("</b>", start) - start));
  }
  return bold;
}

// The shot button's captions, quoted in bold and in the order of the help's sentences: a solo
// game from the title screen, solo play again through the mode item, a match (player 0 named
// You, then another name). Each must be what the code writes on the button.
TEST(HelpFile, ShotButtonCaptionsAreTheOnesTheGameSets) {
  // The order matters: the help must quote the solo caption from the title screen, the mode-item
  // caption, then the match captions for "You" and for "quib".
  const std::vector<std::string> captions = {kSoloPlayShotCaption, kShotButtonCaption,
                                             shotOwnerCaption("You"), shotOwnerCaption("quib")};
  const auto help = loadHelpFile(std::string(VELKOR_SOURCE_DIR) + "/assets/velkor.HLP");
  ASSERT_TRUE(help.has_value());
  const HelpTopic* controls = findHelpTopic(*help, "controls");
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(boldInPassage(controls->body, "Shoot"), captions) << "velkor.HLP";
  EXPECT_EQ(boldInPassage(readSource("assets/help.html"), "Shoot"), captions) << "help.html";
}

// F2 and the Start and Back labels are solo play's however it was begun; no help text may still
// say that a match leaves F2 dead in later solo games.
TEST(HelpFile, F2AndTheStartAndBackLabelsBelongToSoloPlay) {
  const auto help = loadHelpFile(std::string(VELKOR_SOURCE_DIR) + "/assets/velkor.HLP");
  ASSERT_TRUE(help.has_value());
  const HelpTopic* keys = findHelpTopic(*help, "keys");
  const HelpTopic* labels = findHelpTopic(*help, "labels");
  ASSERT_NE(keys, nullptr);
  ASSERT_NE(labels, nullptr);
  const std::string page = plainText(readSource("assets/help.html"));
  // The whole sentence must appear word for word in both the topic and the page.
  const std::string f2 = "F2 (Game, Start) racks the balls again in solo play, however it was begun";
  EXPECT_NE(plainText(keys->body).find(f2), std::string::npos) << "velkor.HLP";
  EXPECT_NE(page.find(f2), std::string::npos) << "help.html";
  EXPECT_NE(plainText(labels->body).find("a match and the demonstration show only Menu"),
            std::string::npos);
  EXPECT_NE(page.find("A match and the demonstration show only Menu"), std::string::npos);
  // Velkor.HLP, help.html and README.md are all checked, and none of them may contain this phrase.
  for (const char* source : {"assets/velkor.HLP", "assets/help.html", "README.md"}) {
    EXPECT_EQ(plainText(readSource(source)).find("also in later solo games"), std::string::npos)
        << source;
  }
}

}  // namespace
}  // namespace velkor
