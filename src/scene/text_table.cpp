// The game's interface texts, English and Turkish, in one table. A new text shown to the player
// gets its row here: an id ("screen.what"), the English the scene or the game puts in the text
// element, and the Turkish drawn in its place for a player who chose Turkish. "{}" stands for a
// part the game fills in; "/n" draws as a line break. The messages in the second half are the
// game's own words, set by its components (the log and the state keep them as they are).
#include "scene/interface_texts.h"

namespace game {

namespace {

constexpr InterfaceText kTexts[] = {
    // Home screen.
    {"home.title", "WORD RING", "KELİME HALKASI"},
    {"home.subtitle", "connect the letters", "harfleri birleştir"},
    {"home.play", "PLAY", "OYNA"},
    {"home.settings", "Settings", "Ayarlar"},
    {"home.store", "Store", "Mağaza"},
    {"home.wheel", "Wheel", "Çark"},
    {"home.language", "Language", "Dil"},
    {"rate.offer", "Enjoying the game? Rate it and get 500 coins", "Oyunu sevdin mi? Puan ver, 500 altın kazan"},
    {"rate.button", "RATE", "PUAN VER"},
    // Settings.
    {"settings.title", "SETTINGS", "AYARLAR"},
    {"settings.music", "Music", "Müzik"},
    {"settings.sounds", "Sounds", "Sesler"},
    {"settings.on", "ON", "AÇIK"},
    {"settings.off", "OFF", "KAPALI"},
    {"settings.licences", "LICENCES", "LİSANSLAR"},
    // Language: each language by its own name, whatever the language chosen.
    {"language.title", "LANGUAGE", "DİL"},
    {"language.english", "English", "English"},
    {"language.turkish", "Türkçe", "Türkçe"},
    // Coin store and its payment sheet.
    {"store.title", "COIN STORE", "ALTIN MAĞAZASI"},
    {"store.pack_1000", "1000 coins", "1000 altın"},
    {"store.pack_5000", "5000 coins", "5000 altın"},
    {"store.pack_10000", "10000 coins", "10000 altın"},
    {"store.unavailable", "Store unavailable, try later", "Mağaza kullanılamıyor, sonra dene"},
    {"sheet.title", "PAYMENT", "ÖDEME"},
    {"sheet.question", "Buy {}?", "{} satın alınsın mı?"},
    {"sheet.buy", "Buy", "Satın al"},
    {"sheet.cancel", "Cancel", "Vazgeç"},
    // Prize wheel.
    {"wheel.title", "PRIZE WHEEL", "ŞANS ÇARKI"},
    {"wheel.spin", "SPIN", "ÇEVİR"},
    // Play screen and level end.
    {"play.level", "LEVEL: {}", "SEVİYE: {}"},
    {"play.counter", "word:{}", "kelime:{}"},
    {"level_end.title", "LEVEL COMPLETE!", "SEVİYE TAMAMLANDI!"},
    {"level_end.next", "NEXT", "SONRAKİ"},
    // Bonus jar and its panel; the daily puzzle on the home screen (also the play screen's label
    // while it is played).
    {"bonus.jar", "BONUS", "BONUS"},
    {"bonus.title", "BONUS WORDS", "BONUS KELİMELER"},
    {"bonus.none", "No bonus words yet", "Henüz bonus kelime yok"},
    {"daily.button", "DAILY", "GÜNLÜK"},
    {"daily.unavailable", "DAILY: none", "GÜNLÜK: yok"},
    {"daily.streak", "streak: {}", "seri: {}"},
    // Power box and advert offer box.
    {"power_box.title", "POWER", "GÜÇ"},
    {"ads_box.title", "FREE COINS", "BEDAVA ALTIN"},
    {"ads_box.offer", "Watch a video to earn 100 coins", "100 altın kazanmak için bir video izle"},
    {"ads_box.watch", "WATCH", "İZLE"},
    // Adverts.
    {"ads.advert", "Advert", "Reklam"},
    {"ads.rewarded", "Rewarded video", "Ödüllü video"},
    {"ads.close", "Close", "Kapat"},
    {"ads.skip", "Skip", "Geç"},
    {"ads.reward_earned", "Reward earned!", "Ödül kazanıldı!"},
    // The message panel, by message index.
    {"info.0", "Not enough coins to spin the wheel", "Çarkı çevirmek için yeterli altın yok"},
    {"info.1", "Dice unlocked! It reveals three letters", "Zar açıldı! Üç harf gösterir"},
    {"info.2", "Fire unlocked! Tap a cell to reveal it", "Ateş açıldı! Göstermek için bir kareye dokun"},
    {"info.3", "Rocket unlocked! It reveals a whole word", "Roket açıldı! Bütün bir kelimeyi gösterir"},
    {"info.4", "Hint unlocked! It reveals one letter", "İpucu açıldı! Bir harf gösterir"},
    {"info.5", "The prize wheel opens at level 20", "Şans çarkı 20. seviyede açılır"},
    {"info.6", "Your purchase will complete later", "Satın alımın daha sonra tamamlanacak"},
    {"info.7", "Every level is done! Playing again from level 1", "Tüm seviyeler bitti! Yeniden 1. seviyeden"},
    // Shown while saves fail (save_watch).
    {"save.failing", "Progress cannot be saved", "İlerleme kaydedilemiyor"},
    // The power box's reasons, as the powers put them.
    {"power.locked_dice", "LOCKED /n NEED LEVEL UP 15", "KİLİTLİ /n 15. SEVİYEDE AÇILIR"},
    {"power.locked_fire", "LOCKED /n NEED LEVEL UP 10", "KİLİTLİ /n 10. SEVİYEDE AÇILIR"},
    {"power.locked_rocket", "LOCKED /n NEED LEVEL UP 20", "KİLİTLİ /n 20. SEVİYEDE AÇILIR"},
    {"power.locked_hint", "LOCKED /n NEED LEVEL UP 5", "KİLİTLİ /n 5. SEVİYEDE AÇILIR"},
    {"power.needs_letters", "this Power Need 3 Letters", "Bu güç için 3 harf gerekir"},
    {"power.no_words", "No words left to find", "Bulunacak kelime kalmadı"},
    {"power.no_cells", "No hidden letters left", "Gizli harf kalmadı"},
    // The licences panel. Names of works, licences and files stay as their owners wrote them.
    {"notices.body",
     "WORD RING: MIT licence. /n Font: DejaVu Sans Bold (Bitstream Vera licence; DejaVu changes public domain). /n "
     "Words: SCOWL by Kevin Atkinson; SUBTLEX-US; Starlang NLP Toolkit (ISC); hunspell-tr (MPL-2.0); "
     "FrequencyWords (OpenSubtitles). /n Deny lists derived from \"List of Dirty, Naughty, Obscene, and Otherwise "
     "Bad Words\" by Shutterstock and contributors, CC BY 4.0. /n Code: stb, nlohmann/json, Emscripten (MIT); GLFW "
     "(zlib); OpenAL Soft (LGPL); curl. /n Full texts: THIRD_PARTY_NOTICES.txt beside the game.",
     "KELİME HALKASI: MIT lisansı. /n Yazı tipi: DejaVu Sans Bold (Bitstream Vera lisansı; DejaVu değişiklikleri "
     "kamu malı). /n Kelimeler: Kevin Atkinson'ın SCOWL'u; SUBTLEX-US; Starlang NLP Toolkit (ISC); hunspell-tr "
     "(MPL-2.0); FrequencyWords (OpenSubtitles). /n Yasaklı kelime listeleri, Shutterstock ve katkıda "
     "bulunanların \"List of Dirty, Naughty, Obscene, and Otherwise Bad Words\" listesinden türetildi, CC BY 4.0. "
     "/n Kod: stb, nlohmann/json, Emscripten (MIT); GLFW (zlib); OpenAL Soft (LGPL); curl. /n Tam metinler: "
     "oyunun yanındaki THIRD_PARTY_NOTICES.txt."},
};

}  // namespace

std::span<const InterfaceText> interface_text_table() { return kTexts; }

}  // namespace game
