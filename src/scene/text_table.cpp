// The game's interface texts in every language, in one table. A new text shown to the player
// gets its row here: an id ("screen.what"), the English the scene or the game puts in the text
// element, and the forms drawn in its place for a player who chose another language, in the
// language table's order: English, Turkish, German, Spanish, French (a row missing one does not
// compile). "{}" stands for a part the game fills in; "/n" draws as a line break. The messages in the second half are the
// game's own words, set by its components (the log and the state keep them as they are).
#include "scene/interface_texts.h"

namespace game {

namespace {

// Holds the interface's wording as constant data and hands it to the rest of the program as one
// read-only view. Callers name a row by its id: the settings card passes "settings.on" or a row's
// caption such as "settings.music" to english_of, so an id renamed here must change there too.
// Neighbouring string literals join into one, so in long rows such as "notices.body" only the
// comma ends one language's form and starts the next. Numbers are written out in the wording: the
// 15 in "power.locked_dice" stands in all five forms, and a new level means editing each.
constexpr InterfaceText kTexts[] = {
    // Home screen.
    {"home.title", "WORD RING", "KELİME HALKASI", "WORTRING", "ARO DE PALABRAS", "ANNEAU DE MOTS"},
    {"home.subtitle",
     "connect the letters",
     "harfleri birleştir",
     "verbinde die Buchstaben",
     "une las letras",
     "relie les lettres"},
    {"home.play", "PLAY", "OYNA", "SPIELEN", "JUGAR", "JOUER"},
    {"home.settings", "Settings", "Ayarlar", "Optionen", "Ajustes", "Réglages"},
    {"home.store", "Store", "Mağaza", "Shop", "Tienda", "Boutique"},
    {"home.wheel", "Wheel", "Çark", "Glücksrad", "Ruleta", "Roue"},
    {"home.language", "Language", "Dil", "Sprache", "Idioma", "Langue"},
    {"rate.offer",
     "Enjoying the game? Rate it and get 500 coins",
     "Oyunu sevdin mi? Puan ver, 500 altın kazan",
     "Gefällt dir das Spiel? Bewerte es und erhalte 500 Münzen",
     "¿Te gusta el juego? Valóralo y gana 500 monedas",
     "Tu aimes le jeu ? Note-le et gagne 500 pièces"},
    {"rate.button", "RATE", "PUAN VER", "BEWERTEN", "VALORAR", "NOTER"},
    // Settings.
    {"settings.title", "SETTINGS", "AYARLAR", "OPTIONEN", "AJUSTES", "RÉGLAGES"},
    {"settings.music", "Music", "Müzik", "Musik", "Música", "Musique"},
    {"settings.sounds", "Sounds", "Sesler", "Töne", "Sonidos", "Sons"},
    {"settings.on", "ON", "AÇIK", "AN", "SÍ", "OUI"},
    {"settings.off", "OFF", "KAPALI", "AUS", "NO", "NON"},
    {"settings.licences", "LICENCES", "LİSANSLAR", "LIZENZEN", "LICENCIAS", "LICENCES"},
    // Language: each language by its own name, whatever the language chosen.
    {"language.title", "LANGUAGE", "DİL", "SPRACHE", "IDIOMA", "LANGUE"},
    {"language.english", "English", "English", "English", "English", "English"},
    {"language.turkish", "Türkçe", "Türkçe", "Türkçe", "Türkçe", "Türkçe"},
    {"language.german", "Deutsch", "Deutsch", "Deutsch", "Deutsch", "Deutsch"},
    {"language.spanish", "Español", "Español", "Español", "Español", "Español"},
    {"language.french", "Français", "Français", "Français", "Français", "Français"},
    // Coin store and its payment sheet.
    {"store.title", "COIN STORE", "ALTIN MAĞAZASI", "MÜNZSHOP", "TIENDA DE MONEDAS", "BOUTIQUE DE PIÈCES"},
    {"store.pack_1000", "1000 coins", "1000 altın", "1000 Münzen", "1000 monedas", "1000 pièces"},
    {"store.pack_5000", "5000 coins", "5000 altın", "5000 Münzen", "5000 monedas", "5000 pièces"},
    {"store.pack_10000", "10000 coins", "10000 altın", "10000 Münzen", "10000 monedas", "10000 pièces"},
    {"store.unavailable",
     "Store unavailable, try later",
     "Mağaza kullanılamıyor, sonra dene",
     "Shop nicht verfügbar, versuch es später",
     "Tienda no disponible, inténtalo más tarde",
     "Boutique indisponible, réessaie plus tard"},
    {"sheet.title", "PAYMENT", "ÖDEME", "ZAHLUNG", "PAGO", "PAIEMENT"},
    {"sheet.question", "Buy {}?", "{} satın alınsın mı?", "{} kaufen?", "¿Comprar {}?", "Acheter {} ?"},
    {"sheet.buy", "Buy", "Satın al", "Kaufen", "Comprar", "Acheter"},
    {"sheet.cancel", "Cancel", "Vazgeç", "Abbrechen", "Cancelar", "Annuler"},
    // Prize wheel.
    {"wheel.title", "PRIZE WHEEL", "ŞANS ÇARKI", "GLÜCKSRAD", "RULETA DE PREMIOS", "ROUE DES PRIX"},
    {"wheel.spin", "SPIN", "ÇEVİR", "DREHEN", "GIRAR", "TOURNER"},
    // Play screen and level end.
    {"play.level", "LEVEL: {}", "SEVİYE: {}", "STUFE: {}", "NIVEL: {}", "NIVEAU : {}"},
    {"play.counter", "word:{}", "kelime:{}", "Wort:{}", "palabra:{}", "mot:{}"},
    {"level_end.title",
     "LEVEL COMPLETE!",
     "SEVİYE TAMAMLANDI!",
     "STUFE GESCHAFFT!",
     "¡NIVEL SUPERADO!",
     "NIVEAU TERMINÉ !"},
    {"level_end.next", "NEXT", "SONRAKİ", "WEITER", "SIGUIENTE", "SUIVANT"},
    // Bonus jar and its panel; the daily puzzle on the home screen (also the play screen's label
    // while it is played).
    {"bonus.jar", "BONUS", "BONUS", "BONUS", "EXTRA", "BONUS"},
    {"bonus.title", "BONUS WORDS", "BONUS KELİMELER", "BONUSWÖRTER", "PALABRAS EXTRA", "MOTS BONUS"},
    {"bonus.none",
     "No bonus words yet",
     "Henüz bonus kelime yok",
     "Noch keine Bonuswörter",
     "Aún no hay palabras extra",
     "Pas encore de mots bonus"},
    {"daily.button", "DAILY", "GÜNLÜK", "TÄGLICH", "DIARIO", "DU JOUR"},
    {"daily.unavailable", "DAILY: none", "GÜNLÜK: yok", "TÄGLICH: keins", "DIARIO: ninguno", "DU JOUR : aucun"},
    {"daily.streak", "streak: {}", "seri: {}", "Serie: {}", "racha: {}", "série : {}"},
    // Power box and advert offer box.
    {"power_box.title", "POWER", "GÜÇ", "HILFE", "PODER", "POUVOIR"},
    {"ads_box.title", "FREE COINS", "BEDAVA ALTIN", "GRATIS-MÜNZEN", "MONEDAS GRATIS", "PIÈCES GRATUITES"},
    {"ads_box.offer",
     "Watch a video to earn 100 coins",
     "100 altın kazanmak için bir video izle",
     "Sieh dir ein Video an und erhalte 100 Münzen",
     "Mira un vídeo y gana 100 monedas",
     "Regarde une vidéo pour gagner 100 pièces"},
    {"ads_box.watch", "WATCH", "İZLE", "ANSEHEN", "VER", "REGARDER"},
    // Adverts.
    {"ads.advert", "Advert", "Reklam", "Werbung", "Anuncio", "Publicité"},
    {"ads.rewarded",
     "Rewarded video",
     "Ödüllü video",
     "Video mit Belohnung",
     "Vídeo con premio",
     "Vidéo récompensée"},
    {"ads.close", "Close", "Kapat", "Schließen", "Cerrar", "Fermer"},
    {"ads.skip", "Skip", "Geç", "Überspringen", "Saltar", "Passer"},
    {"ads.reward_earned",
     "Reward earned!",
     "Ödül kazanıldı!",
     "Belohnung erhalten!",
     "¡Premio conseguido!",
     "Récompense gagnée !"},
    // The message panel, by message index.
    {"info.0",
     "Not enough coins to spin the wheel",
     "Çarkı çevirmek için yeterli altın yok",
     "Nicht genug Münzen für das Glücksrad",
     "No tienes monedas suficientes para girar la ruleta",
     "Pas assez de pièces pour tourner la roue"},
    {"info.1",
     "Dice unlocked! It reveals three letters",
     "Zar açıldı! Üç harf gösterir",
     "Würfel freigeschaltet! Er deckt drei Buchstaben auf",
     "¡Dado desbloqueado! Muestra tres letras",
     "Dé débloqué ! Il révèle trois lettres"},
    {"info.2",
     "Fire unlocked! Tap a cell to reveal it",
     "Ateş açıldı! Göstermek için bir kareye dokun",
     "Feuer freigeschaltet! Tippe auf ein Feld, um es aufzudecken",
     "¡Fuego desbloqueado! Toca una casilla para mostrarla",
     "Feu débloqué ! Touche une case pour la révéler"},
    {"info.3",
     "Rocket unlocked! It reveals a whole word",
     "Roket açıldı! Bütün bir kelimeyi gösterir",
     "Rakete freigeschaltet! Sie deckt ein ganzes Wort auf",
     "¡Cohete desbloqueado! Muestra una palabra entera",
     "Fusée débloquée ! Elle révèle un mot entier"},
    {"info.4",
     "Hint unlocked! It reveals one letter",
     "İpucu açıldı! Bir harf gösterir",
     "Tipp freigeschaltet! Er deckt einen Buchstaben auf",
     "¡Pista desbloqueada! Muestra una letra",
     "Indice débloqué ! Il révèle une lettre"},
    {"info.5",
     "The prize wheel opens at level 20",
     "Şans çarkı 20. seviyede açılır",
     "Das Glücksrad öffnet sich ab Stufe 20",
     "La ruleta de premios se abre en el nivel 20",
     "La roue des prix s'ouvre au niveau 20"},
    {"info.6",
     "Your purchase will complete later",
     "Satın alımın daha sonra tamamlanacak",
     "Dein Kauf wird später abgeschlossen",
     "Tu compra se completará más tarde",
     "Ton achat sera finalisé plus tard"},
    {"info.7",
     "Every level is done! Playing again from level 1",
     "Tüm seviyeler bitti! Yeniden 1. seviyeden",
     "Alle Stufen geschafft! Es geht wieder ab Stufe 1",
     "¡Todos los niveles superados! De nuevo desde el nivel 1",
     "Tous les niveaux sont finis ! On reprend au niveau 1"},
    {"info.8",
     "Offline: this level has not downloaded yet",
     "Çevrimdışı: bu seviye henüz inmedi",
     "Offline: diese Stufe ist noch nicht geladen",
     "Sin conexión: este nivel aún no se ha descargado",
     "Hors ligne : ce niveau n'est pas encore téléchargé"},
    // Shown while saves fail (save_watch).
    {"save.failing",
     "Progress cannot be saved",
     "İlerleme kaydedilemiyor",
     "Fortschritt kann nicht gespeichert werden",
     "No se puede guardar el progreso",
     "Impossible d'enregistrer la progression"},
    // The power box's reasons, as the powers put them.
    {"power.locked_dice",
     "LOCKED /n NEED LEVEL UP 15",
     "KİLİTLİ /n 15. SEVİYEDE AÇILIR",
     "GESPERRT /n AB STUFE 15",
     "BLOQUEADO /n SE ABRE EN EL NIVEL 15",
     "VERROUILLÉ /n DÈS LE NIVEAU 15"},
    {"power.locked_fire",
     "LOCKED /n NEED LEVEL UP 10",
     "KİLİTLİ /n 10. SEVİYEDE AÇILIR",
     "GESPERRT /n AB STUFE 10",
     "BLOQUEADO /n SE ABRE EN EL NIVEL 10",
     "VERROUILLÉ /n DÈS LE NIVEAU 10"},
    {"power.locked_rocket",
     "LOCKED /n NEED LEVEL UP 20",
     "KİLİTLİ /n 20. SEVİYEDE AÇILIR",
     "GESPERRT /n AB STUFE 20",
     "BLOQUEADO /n SE ABRE EN EL NIVEL 20",
     "VERROUILLÉ /n DÈS LE NIVEAU 20"},
    {"power.locked_hint",
     "LOCKED /n NEED LEVEL UP 5",
     "KİLİTLİ /n 5. SEVİYEDE AÇILIR",
     "GESPERRT /n AB STUFE 5",
     "BLOQUEADO /n SE ABRE EN EL NIVEL 5",
     "VERROUILLÉ /n DÈS LE NIVEAU 5"},
    {"power.needs_letters",
     "this Power Need 3 Letters",
     "Bu güç için 3 harf gerekir",
     "Diese Hilfe braucht 3 Buchstaben",
     "Este poder necesita 3 letras",
     "Ce pouvoir a besoin de 3 lettres"},
    {"power.no_words",
     "No words left to find",
     "Bulunacak kelime kalmadı",
     "Keine Wörter mehr zu finden",
     "No quedan palabras por encontrar",
     "Plus aucun mot à trouver"},
    {"power.no_cells",
     "No hidden letters left",
     "Gizli harf kalmadı",
     "Keine verdeckten Buchstaben mehr",
     "No quedan letras ocultas",
     "Plus aucune lettre cachée"},
    // The licences panel. Names of works, licences and files stay as their owners wrote them.
    // The deny lists' source is named by its package, naughty-words: its full title is in
    // THIRD_PARTY_NOTICES.md, not drawn in a family game.
    {"notices.body",
     "WORD RING: MIT licence. /n Font: DejaVu Sans Bold (Bitstream Vera licence; DejaVu changes public "
     "domain). /n Words: SCOWL by Kevin Atkinson; SUBTLEX-US; Starlang NLP Toolkit (ISC); hunspell-tr "
     "(MPL-2.0); igerman98 by Björn Jacke (GPL); wspanish (public domain); hunspell-es (GPL/LGPL/MPL); "
     "wfrench (GPL); hunspell-fr (MPL-2.0); FrequencyWords (OpenSubtitles)."
     " /n Meanings: WordNet 3.0 (Princeton University, WordNet licence); KeNet, the Turkish WordNet (Starlang, ISC). /n Deny lists derived from "
     "naughty-words by Shutterstock and contributors, CC "
     "BY 4.0. /n Code: stb, nlohmann/json, Emscripten (MIT); GLFW (zlib); OpenAL Soft (LGPL); curl. /n "
     "Full texts: THIRD_PARTY_NOTICES.txt beside the game.",
     "KELİME HALKASI: MIT lisansı. /n Yazı tipi: DejaVu Sans Bold (Bitstream Vera lisansı; DejaVu "
     "değişiklikleri kamu malı). /n Kelimeler: Kevin Atkinson'ın SCOWL'u; SUBTLEX-US; Starlang NLP "
     "Toolkit (ISC); hunspell-tr (MPL-2.0); Björn Jacke'nin igerman98'i (GPL); wspanish (kamu malı); "
     "hunspell-es (GPL/LGPL/MPL); wfrench (GPL); hunspell-fr (MPL-2.0); FrequencyWords (OpenSubtitles)."
     " /n Anlamlar: WordNet 3.0 (Princeton Üniversitesi, WordNet lisansı); KeNet, Türkçe WordNet (Starlang, ISC). "
     "/n Yasaklı kelime listeleri, Shutterstock ve katkıda bulunanların naughty-words listesinden türetildi, CC BY 4.0. /n Kod: stb, nlohmann/json, "
     "Emscripten (MIT); GLFW (zlib); OpenAL Soft (LGPL); curl. /n Tam metinler: oyunun yanındaki "
     "THIRD_PARTY_NOTICES.txt.",
     "WORTRING: MIT-Lizenz. /n Schrift: DejaVu Sans Bold (Bitstream-Vera-Lizenz; Änderungen von DejaVu "
     "gemeinfrei). /n Wörter: SCOWL von Kevin Atkinson; SUBTLEX-US; Starlang NLP Toolkit (ISC); "
     "hunspell-tr (MPL-2.0); igerman98 von Björn Jacke (GPL); wspanish (gemeinfrei); hunspell-es "
     "(GPL/LGPL/MPL); wfrench (GPL); hunspell-fr (MPL-2.0); FrequencyWords (OpenSubtitles)."
     " /n Bedeutungen: WordNet 3.0 (Princeton University, WordNet-Lizenz); KeNet, das türkische WordNet (Starlang, ISC). /n "
     "Sperrlisten abgeleitet von naughty-words von "
     "Shutterstock und Mitwirkenden, CC BY 4.0. /n Code: stb, nlohmann/json, Emscripten (MIT); GLFW "
     "(zlib); OpenAL Soft (LGPL); curl. /n Volltexte: THIRD_PARTY_NOTICES.txt neben dem Spiel.",
     "ARO DE PALABRAS: licencia MIT. /n Fuente: DejaVu Sans Bold (licencia Bitstream Vera; cambios de "
     "DejaVu de dominio público). /n Palabras: SCOWL de Kevin Atkinson; SUBTLEX-US; Starlang NLP Toolkit "
     "(ISC); hunspell-tr (MPL-2.0); igerman98 de Björn Jacke (GPL); wspanish (dominio público); "
     "hunspell-es (GPL/LGPL/MPL); wfrench (GPL); hunspell-fr (MPL-2.0); FrequencyWords (OpenSubtitles)."
     " /n Significados: WordNet 3.0 (Princeton University, licencia WordNet); KeNet, el WordNet turco (Starlang, ISC). "
     "/n Listas de exclusión derivadas de naughty-words de "
     "Shutterstock y colaboradores, CC BY 4.0. /n Código: stb, nlohmann/json, Emscripten (MIT); GLFW "
     "(zlib); OpenAL Soft (LGPL); curl. /n Textos completos: THIRD_PARTY_NOTICES.txt junto al juego.",
     "ANNEAU DE MOTS : licence MIT. /n Police : DejaVu Sans Bold (licence Bitstream Vera ; modifications "
     "de DejaVu dans le domaine public). /n Mots : SCOWL de Kevin Atkinson ; SUBTLEX-US ; Starlang NLP "
     "Toolkit (ISC) ; hunspell-tr (MPL-2.0) ; igerman98 de Björn Jacke (GPL) ; wspanish (domaine public) "
     "; hunspell-es (GPL/LGPL/MPL) ; wfrench (GPL) ; hunspell-fr (MPL-2.0) ; FrequencyWords "
     "(OpenSubtitles)."
     " /n Définitions : WordNet 3.0 (Princeton University, licence WordNet) ; KeNet, le WordNet turc (Starlang, ISC). /n Listes d'exclusion dérivées de naughty-words de Shutterstock et contributeurs, CC BY 4.0. /n Code : stb, nlohmann/json, Emscripten "
     "(MIT) ; GLFW (zlib) ; OpenAL Soft (LGPL) ; curl. /n Textes complets : THIRD_PARTY_NOTICES.txt à "
     "côté du jeu."},
    // The meaning card: its notes, the source line and the parts of speech.
    {"meaning.none", "No meaning found", "Anlamı bulunamadı", "Keine Bedeutung gefunden", "No se encontró el significado",
     "Aucune définition trouvée"},
    {"meaning.loading", "Loading…", "Yükleniyor…", "Wird geladen…", "Cargando…", "Chargement…"},
    {"meaning.source", "Source: {}", "Kaynak: {}", "Quelle: {}", "Fuente: {}", "Source : {}"},
    {"meaning.noun", "noun", "isim", "Substantiv", "sustantivo", "nom"},
    {"meaning.verb", "verb", "fiil", "Verb", "verbo", "verbe"},
    {"meaning.adjective", "adjective", "sıfat", "Adjektiv", "adjetivo", "adjectif"},
    {"meaning.adverb", "adverb", "zarf", "Adverb", "adverbio", "adverbe"},
    {"meaning.conjunction", "conjunction", "bağlaç", "Konjunktion", "conjunción", "conjonction"},
    {"meaning.interjection", "interjection", "ünlem", "Interjektion", "interjección", "interjection"},
    {"meaning.particle", "particle", "edat", "Partikel", "partícula", "particule"},
    {"meaning.pronoun", "pronoun", "zamir", "Pronomen", "pronombre", "pronom"},
};

}  // namespace

// The array has internal linkage, so other source files reach the rows through this function. The
// span is a pointer and a count taken from the array's own size, so an added row is included with
// no number to update. Nothing is copied, and the array lives as long as the program, so a caller
// may keep the span or references to its rows. Being constexpr, the table is ready even for code
// that runs while other globals are still being set up. Rows come in the order written, grouped by
// screen and not sorted by id ("home.title" stands before "home.subtitle"), so a binary search by
// id would miss rows.
std::span<const InterfaceText> interface_text_table() { return kTexts; }

}  // namespace game
