/*
 * Serves the simulated site. Load splits an address at its first question mark, renders the page
 * that the base names and stamps the full address on it. Click and RunScript act on a loaded page
 * and return where it navigates next. The item lists and the login target need a logged-in shop,
 * and the login page is shown otherwise. Recommend and unrecommend change the shop from the ticked
 * check boxes and return the page's own address, so the caller reloads it. Scripts the page cannot
 * run raise SiteError.
 */
#include "sellercentre/SellerCentre.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "sellercentre/Addresses.h"
#include "sellercentre/MarkupWriter.h"
#include "sellercentre/Pages.h"
#include "sellercentre/SiteError.h"
#include "text/Text.h"

namespace sellercentre {
namespace {

// The failure text of a script the page cannot run; the program shows it as it stands.
constexpr const char* kScriptError = "Could not complete the operation due to error 80020101.";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" gives 12, while "12a", "" or a value out of range gives
  // nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The "page" field of an address's query; a missing or unreadable one asks for page 1.
std::int32_t RequestedPage(std::string_view query) {
  while (!query.empty()) {
    // find gives npos when there is no '&', so min lets the last field run to the end.
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view field = query.substr(0, end);
    // The first page field wins: "a=1&page=x" gives 1 because x is unreadable, and "page=4&page=5"
    // gives 4.
    if (field.starts_with("page=")) return ParseNumber<std::int32_t>(field.substr(5)).value_or(1);
    // Skips the field and its '&'. At the last field end+1 passes the size, so the query empties
    // and the loop stops.
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  return 1;
}

// The page number of a script "gotoPage("N")".
std::optional<std::int32_t> GotoPageNumber(std::string_view code) {
  constexpr std::string_view kHead = "gotoPage(\"";
  constexpr std::string_view kTail = "\")";
  // The size check also rejects text where the head and tail overlap. For gotoPage("7") the middle
  // is "7", which gives 7.
  if (!code.starts_with(kHead) || !code.ends_with(kTail) ||
      code.size() < kHead.size() + kTail.size()) {
    return std::nullopt;
  }
  return ParseNumber<std::int32_t>(
      code.substr(kHead.size(), code.size() - kHead.size() - kTail.size()));
}

bool Answers(const PageElement& element, std::string_view nameOrId) {
  // Either name or id may match, so a FORM with id ListForm is found either way.
  return element.name == nameOrId || element.id == nameOrId;
}

const PageElement* FindElement(const Page& page, std::string_view nameOrId) {
  const auto it = std::ranges::find_if(
      page.elements, [nameOrId](const PageElement& element) { return Answers(element, nameOrId); });
  // The first match in document order is returned.
  return it == page.elements.end() ? nullptr : &*it;
}

bool DefinesFunction(const Page& page, std::string_view name) {
  // Searches only the mark-up text: a function counts as defined wherever "function name(" appears
  // in it.
  return text::Contains(page.markup, "function " + std::string(name) + "(");
}

// The ids of the rows whose check box is ticked, in document order.
std::vector<std::int64_t> TickedIds(const Page& page) {
  std::vector<std::int64_t> ids;
  for (const PageElement& element : page.elements) {
    if (element.name != "selectedIds" || !element.checked) continue;
    // A ticked box whose value is not a whole number is skipped without error.
    if (const auto id = ParseNumber<std::int64_t>(element.value)) ids.push_back(*id);
  }
  return ids;
}

std::string WithoutQuery(const std::string& address) {
  // With no '?', find gives npos and substr keeps the whole address.
  return address.substr(0, address.find('?'));
}

Page RenderNotFoundPage() {
  MarkupWriter page("404 Not Found");
  page.Element("H1", {}, "Not Found");
  return page.Finish();
}

}  // namespace

SellerCentre::SellerCentre(Shop& shop, Hosts hosts) : shop_(shop), hosts_(std::move(hosts)) {}

Page SellerCentre::Load(const std::string& address) {
  const std::size_t queryAt = address.find('?');
  // The '?' itself is dropped: ".../goods_on_sale.htm?page=2" renders with base
  // ".../goods_on_sale.htm" and query "page=2".
  Page page = Render(WithoutQuery(address), queryAt == std::string::npos
                                                ? std::string_view()
                                                : std::string_view(address).substr(queryAt + 1));
  // Set after rendering because the render functions leave it to the caller. IsRecommendButton and
  // the Ticked helpers read it later.
  page.address = address;
  return page;
}

Page SellerCentre::Render(const std::string& base, std::string_view query) const {
  const bool loginTarget = base == LoginTargetAddress(hosts_);
  const bool recommendedList = base == RecommendedListAddress(hosts_);
  const bool onSaleList = base == OnSaleListAddress(hosts_);
  // Checked before any seller page, so a logged-out shop sees the login page at all three
  // addresses.
  if ((loginTarget || recommendedList || onSaleList) && !shop_.loggedIn) {
    return RenderLoginPage(hosts_);
  }
  if (loginTarget) return RenderSellerHomePage(hosts_);
  if (recommendedList) return RenderRecommendedPage(shop_, hosts_);
  // The shop clamps the requested page first, because RenderOnSalePage expects a number already in
  // range.
  if (onSaleList) return RenderOnSalePage(shop_, hosts_, shop_.ClampPage(RequestedPage(query)));
  if (base == MakerHomeAddress(hosts_) || base == MakerHostAddress(hosts_)) {
    return RenderMakerHomePage(hosts_);
  }
  if (base == NoticeAddress(hosts_)) return RenderNoticePage(shop_.notice);
  if (base == UpdateAddress(hosts_)) return RenderUpdateDownload();
  // Any other base gets a not-found page rather than an error.
  return RenderNotFoundPage();
}

std::optional<std::string> SellerCentre::Click(Page& page, std::size_t index) {
  // at throws std::out_of_range for an index past the elements. The paging submit is checked
  // first, by its name or id Submit22.
  if (Answers(page.elements.at(index), "Submit22")) return PagingFormTarget(page);
  if (IsRecommendButton(page, index)) return RecommendTicked(page);
  return std::nullopt;
}

std::optional<std::string> SellerCentre::RunScript(Page& page, const std::string& code) {
  // The unrecommend form counts as present only when both ListForm and its hidden
  // event_submit_do_unrecommend field are on the page.
  const bool unrecommendForm = FindElement(page, "ListForm") != nullptr &&
                               FindElement(page, "event_submit_do_unrecommend") != nullptr;
  // "doupromoted" is the exact text.
  if ((code == kUnrecommendScript && unrecommendForm) ||
      (code == "submitAction('doupromoted')" && DefinesFunction(page, "submitAction"))) {
    return UnrecommendTicked(page);
  }
  if (code == "doPromoted()" && DefinesFunction(page, "doPromoted")) return RecommendTicked(page);
  // Any page that defines gotoPage accepts the call. The number is not clamped here; Load clamps
  // it when the address is loaded.
  if (const auto number = GotoPageNumber(code); number && DefinesFunction(page, "gotoPage")) {
    return OnSalePageAddress(hosts_, *number);
  }
  // Code matching none of the forms above, or matching one whose function the page lacks, raises
  // the same error.
  throw SiteError(kScriptError);
}

// The third BUTTON of an items-on-sale page.
bool SellerCentre::IsRecommendButton(const Page& page, std::size_t index) const {
  const auto isButton = [](const PageElement& element) { return element.tag == "BUTTON"; };
  // True only on the on-sale list, for a BUTTON with exactly two BUTTONs before it. Other listed
  // elements, such as INPUT and FORM, are not counted.
  return WithoutQuery(page.address) == OnSaleListAddress(hosts_) &&
         isButton(page.elements[index]) &&
         std::ranges::count_if(page.elements.begin(), page.elements.begin() + index, isButton) == 2;
}

// The page that the paging form asks for; without a readable "pageNO" the list's first page.
std::string SellerCentre::PagingFormTarget(const Page& page) const {
  const PageElement* field = FindElement(page, "pageNO");
  // A missing field or a value such as "abc" falls back to the bare list address, which Load
  // renders as page 1.
  const auto number = field ? ParseNumber<std::int32_t>(field->value) : std::nullopt;
  return number ? OnSalePageAddress(hosts_, *number) : OnSaleListAddress(hosts_);
}

std::string SellerCentre::RecommendTicked(const Page& page) {
  // The shop receives the ids in document order. The page itself is not changed; reloading the
  // returned address shows the result.
  shop_.Recommend(TickedIds(page));
  return page.address;
}

std::string SellerCentre::UnrecommendTicked(const Page& page) {
  shop_.Unrecommend(TickedIds(page));
  return page.address;
}

}  // namespace sellercentre
