#include <set>

#include "server/ServerTest.h"

namespace velmora {
namespace {

class Catalogue : public ServerTest {
protected:
    /// The first letters of the titles found.
    std::string Found(const json& search) {
        std::string letters;
        const json page = Data(_bob, "/Catalog/SearchItems", search);
        for (const json& item : page["Items"]) letters += item["Title"]["NEUTRAL"].get<std::string>().front();
        return letters;
    }

    json Fetched(const json& item) { return Data(_bob, "/Catalog/GetItem", {{"Id", item["Id"]}})["Item"]; }
    std::string MapOf(const json& item) { return Client().Get(PathOf(Fetched(item)["Contents"][0]["Url"]))->body; }

    TestPlayer _ann = LogIn("ann");
    TestPlayer _bob = LogIn("bob");
};

TEST_F(Catalogue, AnUploadAddressNeedsItsSecretAndWorksOnce) {
    const std::string url = ReserveFile(_ann, "../../preview.jpg")["Url"];
    const std::string publicUrl = url.substr(0, url.find('?'));
    const std::string bytes("\xff\0\xd8", 3);
    EXPECT_EQ(Client().Get(PathOf(publicUrl))->status, 404);
    EXPECT_EQ(Put(publicUrl, "x"), 403);
    EXPECT_EQ(Put(url + "0", "x"), 403);
    EXPECT_EQ(Put(url, std::string(33 << 20, 'x')), 413);
    EXPECT_EQ(Put(url, bytes), 201);
    EXPECT_EQ(Put(url, "again"), 403);
    EXPECT_EQ(Client().Get(PathOf(publicUrl))->body, bytes);
    EXPECT_EQ(Client().Get("/files/../velmora.db")->status, 404);
    EXPECT_EQ(ErrorOf(_ann, "/Catalog/CreateUploadUrls", {{"Files", {{{"FileName", "a.html"}}}}}), 1000);
}

TEST_F(Catalogue, AnItemNamesOnlyItsCreatorsFinishedUploads) {
    json draft = DraftOf(_ann, "Harbour");
    EXPECT_EQ(ErrorOf(_bob, "/Catalog/CreateDraftItem", draft), 1089);
    draft["Item"]["Images"] = {{{"Id", ReserveFile(_ann, "a.jpg")["Id"]}, {"Type", "Thumbnail"}}};
    EXPECT_EQ(ErrorOf(_ann, "/Catalog/CreateDraftItem", draft), 1089);
    EXPECT_EQ(Found(json::object()), "");

    draft["Item"]["Images"][0]["Id"] = UploadMap(_ann, "picture")["Id"];
    draft["Item"]["Contents"][0]["Url"] = "http://example.org/elsewhere";
    json item = Data(_ann, "/Catalog/CreateDraftItem", draft)["Item"];
    EXPECT_EQ(MapOf(item), "map of Harbour");
    EXPECT_EQ(item["Images"][0]["Type"], "Thumbnail");
    EXPECT_EQ(Client().Get(PathOf(item["Images"][0]["Url"]))->body, "picture");
}

TEST_F(Catalogue, OnlyTheCreatorUpdatesAnItemAndWhatTheServerSetStays) {
    const json item = Publish(_ann, "Harbour", {{"Objectives", 3}});
    Rate(_bob, item, 5);
    json expected = Fetched(item);
    EXPECT_EQ(ErrorOf(_bob, "/Catalog/GetDraftItem", {{"Id", item["Id"]}}), 1089);
    json draft = Data(_ann, "/Catalog/GetDraftItem", {{"Id", item["Id"]}})["Item"];
    draft["Contents"][0] = UploadMap(_bob, "vandalised");
    EXPECT_EQ(ErrorOf(_bob, "/Catalog/UpdateDraftItem", {{"Item", draft}, {"Publish", true}}), 1089);

    draft["Contents"][0] = UploadMap(_ann, "second version");
    draft["Rating"]["Count5Star"] = 1000;
    draft["CreatorEntity"]["Id"] = _bob.entityId;
    draft["CreationDate"] = "2999-01-01T00:00:00Z";
    expected["Contents"] =
        Data(_ann, "/Catalog/UpdateDraftItem", {{"Item", draft}, {"Publish", true}})["Item"]["Contents"];
    EXPECT_EQ(Fetched(item), expected);
    EXPECT_EQ(MapOf(item), "second version");
}

TEST_F(Catalogue, EachPlayerHasOneRatingOfAnItem) {
    const json item = Publish(_ann, "Harbour");
    Rate(_ann, item, 1);
    Rate(_bob, item, 1);
    Rate(_bob, item, 5);
    EXPECT_EQ(ErrorOf(_bob, "/Catalog/ReviewItem", {{"Id", item["Id"]}, {"Review", {{"Rating", 500}}}}), 1000);
    EXPECT_EQ(Fetched(item)["Rating"], R"({"Average": 3, "TotalCount": 2, "Count5Star": 1})"_json);

    EXPECT_EQ(ErrorOf(_bob, "/Catalog/ReportItem",
                      {{"Id", item["Id"]}, {"Reason", "empty reason"}, {"ConcernCategory", "OffensiveContent"}}),
              0);
    for (const char* path : {"/Catalog/GetItem", "/Catalog/ReviewItem", "/Catalog/ReportItem"}) {
        EXPECT_EQ(ErrorOf(_bob, path, {{"Id", "unknown"}}), 1047) << path;
    }
}

TEST_F(Catalogue, SearchesFilterAndOrder) {
    const json a = Publish(_ann, "A ÉTÉ fair", {{"CreatorName", "o'neil"}, {"Platform", "Phone"}});
    const json b = Publish(_ann, "B 100%", {{"CreatorName", "ann"}});
    const json c = Publish(_bob, "C", {{"CreatorName", "bob"}, {"Platform", "Undefined"}});
    Rate(_ann, a, 5);
    Rate(_ann, b, 5);
    Rate(_bob, b, 1);
    const auto is = [](const json& item) { return "Id eq '" + item["Id"].get<std::string>() + "'"; };
    const std::string notPhone = "DisplayProperties/Platform ne 'Phone'";

    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Filter", "", "CBA"},
        {"Filter", is(a) + " or " + is(c), "CA"},
        {"Filter", is(a) + " or " + is(c) + " and " + notPhone, "CA"},
        {"Filter", "(" + is(a) + " or " + is(c) + ") and (" + notPhone + ")", "C"},
        {"Filter", notPhone, "CB"},
        {"Filter", "creatorId eq 'title_player_account!" + _ann.entityId + "'", "BA"},
        {"Filter", "DisplayProperties/CreatorName eq 'o''neil'", "A"},
        {"Filter", "DisplayProperties/CreatorName eq ''' OR ''''='''", ""},
        {"Search", "été F", "A"},
        {"Search", "%", "B"},
        {"OrderBy", "creationDate asc", "ABC"},
        {"OrderBy", "rating/totalCount desc", "BAC"},
        {"OrderBy", "rating/average asc", "CBA"},
    };
    for (const auto& [field, value, found] : cases) EXPECT_EQ(Found({{field, value}}), found) << value;
    EXPECT_EQ(Found({{"Filter", is(a) + " or " + is(b)}, {"Search", "100"}}), "B");
    EXPECT_EQ(Found({{"OrderBy", "rating/Count5star asc"}, {"Count", 1}}), "C");
}

TEST_F(Catalogue, SearchesOutsideTheGrammarAreRefused) {
    const std::pair<const char*, json> cases[] = {
        {"Filter", "Title eq 'a'"},
        {"Filter", "Id gt 'a'"},
        {"Filter", "Id eq 'a"},
        {"Filter", "Id eq 'a' or "},
        {"Filter", "(Id eq 'a'"},
        {"Filter", "Id eq 'a'; DROP TABLE items"},
        {"Filter", "creatorId eq 'a'"},
        {"Filter", std::string(15'000, '(')},
        {"OrderBy", "creationDate"},
        {"OrderBy", "id desc"},
        {"Count", 0},
        {"Count", 51},
        {"Count", "5"},
        {"ContinuationToken", "AAAA"},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_EQ(ErrorOf(_bob, "/Catalog/SearchItems", {{field, value}}), 1000) << value;
    }
}

TEST_F(Catalogue, PagesHoldEachItemOnceThroughTiesAndNewItems) {
    for (const char* title : {"a", "b", "c", "d", "e"}) Publish(_ann, title);
    for (const std::string order : {"", "rating/average desc"}) {
        json search = {{"Count", 2}, {"OrderBy", order}};
        std::multiset<std::string> titles;
        int pages = 0;
        do {
            json page = Data(_bob, "/Catalog/SearchItems", search);
            for (const json& item : page["Items"]) titles.insert(item["Title"]["NEUTRAL"].get<std::string>());
            if (++pages == 1 && order.empty()) Publish(_ann, "new");
            search["ContinuationToken"] = page["ContinuationToken"];
        } while (!search["ContinuationToken"].is_null() && pages < 10);
        EXPECT_EQ(pages, 3) << order;
        EXPECT_EQ(titles.erase("new"), order.empty() ? 0u : 1u);
        EXPECT_THAT(titles, testing::ElementsAre("a", "b", "c", "d", "e"));
    }
}

TEST_F(Catalogue, WhatWasAcknowledgedSurvivesAKillAndAChangeOfPort) {
    const json item = Publish(_ann, "Harbour");
    Rate(_bob, item, 5);
    _server.Kill();
    {
        const LocalServer moved(_folder.Path());
        const auto reply =
            httplib::Client(moved.BaseUrl())
                .Post("/Catalog/SearchItems", {{"X-EntityToken", _bob.entityToken}}, "{}", "application/json");
        EXPECT_THAT(reply->body, testing::HasSubstr(moved.BaseUrl() + "/files/"));
    }
    _server.Restart();
    EXPECT_EQ(Fetched(item)["Rating"]["Count5Star"], 1);
    EXPECT_EQ(MapOf(item), "map of Harbour");
}

TEST_F(Catalogue, MalformedAndOversizedRequestsGetAnErrorReply) {
    const std::string nested = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string huge = json{{"Padding", std::string(1 << 20, 'x')}}.dump();
    for (const std::string& body : std::vector<std::string>{"", "[]", "{", "{\"Search\":\"\xff\"}", nested, huge}) {
        const auto reply =
            Client().Post("/Catalog/SearchItems", {{"X-EntityToken", _bob.entityToken}}, body, "application/json");
        ASSERT_TRUE(reply);
        EXPECT_EQ(json::parse(reply->body)["errorCode"], 1000) << body.substr(0, 20);
    }
    EXPECT_EQ(ErrorOf(_bob, "/Catalog/DeleteItem"), 1000);
    EXPECT_EQ(Client().Delete("/files/a")->status, 400);
}

}  // namespace
}  // namespace velmora
