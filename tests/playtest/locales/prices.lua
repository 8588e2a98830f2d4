-- The store's prices under whatever locale the environment names, which locales.sh gives in LC_ALL, LC_NUMERIC or
-- LANG: the game speaks the language that the locale names, if it speaks it, and English otherwise (LANGUAGE, which
-- the shell gives), and writes each price with that language's decimal mark, never the environment's. A price in
-- dollars or roubles takes the game's own text; one in another currency is the store's own text as it stands. The bank
-- shows the coin packs' prices, the lives window that of unlimited lives.
local PRICES = '"calverin.coins.pack_1": 1005, "calverin.coins.pack_2": 7500, "calverin.coins.pack_3": 3999, ' ..
    '"calverin.lives.unlimited": 299'
local LISTS = {
    {currency = "USD", symbol = "$",
        en = {"$10.05", "$75", "$39.99", "$1.99", "$1.99", "$1.99"},
        ru = {"$10,05", "$75", "$39,99", "$1,99", "$1,99", "$1,99"},
        unlimited = {en = "$2.99", ru = "$2,99"}},
    {currency = "RUB", symbol = "₽",
        en = {"10.05 rub.", "75 rub.", "39.99 rub.", "1.99 rub.", "1.99 rub.", "1.99 rub."},
        ru = {"10,05 руб.", "75 руб.", "39,99 руб.", "1,99 руб.", "1,99 руб.", "1,99 руб."},
        unlimited = {en = "2.99 rub.", ru = "2,99 руб."}},
    {currency = "EUR", symbol = "€",
        en = {"€10.05", "€75.00", "€39.99", "€1.99", "€1.99", "€1.99"},
        ru = {"€10.05", "€75.00", "€39.99", "€1.99", "€1.99", "€1.99"},
        unlimited = {en = "€2.99", ru = "€2.99"}},
}
local BUY = {en = "Buy", ru = "Купить"}

for _, list in ipairs(LISTS) do
    Substitute("Streaming/Store/prices.json", '{"currency": "' .. list.currency .. '", "symbol": "' .. list.symbol ..
        '", "prices": {' .. PRICES .. '}}')
    PrepareQuietStudy {level = 5, lives = 5}
    -- No language of the test's own: the device's, from the environment.
    LaunchIntoStudy {lang = ""}
    ExpectEqual(Localize("buy_for"), BUY[LANGUAGE], "the game's language")
    Tap("CashPanel/Counter/Area")
    WaitForWindow("Bank")
    Wait(1)
    local packs = FindAll("BankWindow/Packs/CoinPackRenderer/Buy")
    ExpectEqual(Map(packs, function(pack) return pack.text end), list[LANGUAGE], "the prices in " .. list.currency)
    Shot("bank_" .. list.currency .. "_" .. LANGUAGE)
    Tap("BankWindow/Close")
    WaitUntilGone("BankWindow")
    Tap("LivesPanel/Counter/Area")
    WaitForWindow("Lives")
    Wait(0.5)
    ExpectEqual(Text("LivesWindow/BuyUnlimited/Cost"), list.unlimited[LANGUAGE], "unlimited lives in " .. list.currency)
    Kill()
end
