"""Every text of the game in its 13 languages.

Column order of the string tables: id, kr, en, de, hi, ru, br, tw, it, fr, es, jp, tr, cn.
A text may contain C#-style arguments ({0}, {1}, ...); a backslash-n is a line break.
"""

LANGS = ["kr", "en", "de", "hi", "ru", "br", "tw", "it", "fr", "es", "jp", "tr", "cn"]

ENTRIES = []


def L(key, kr, en, de, hi, ru, br, tw, it, fr, es, jp, tr, cn):
    ENTRIES.append((key, [kr, en, de, hi, ru, br, tw, it, fr, es, jp, tr, cn]))


# --- buttons and common words ------------------------------------------------
L("text_yes", "예", "Yes", "Ja", "हाँ", "Да", "Sim", "是", "Sì", "Oui", "Sí", "はい", "Evet", "是")
L("text_no", "아니요", "No", "Nein", "नहीं", "Нет", "Não", "否", "No", "Non", "No", "いいえ", "Hayır", "否")
L("text_confirm", "확인", "OK", "OK", "ठीक है", "ОК", "OK", "確定", "OK", "OK", "Aceptar", "OK", "Tamam", "确定")
L("text_cancel", "취소", "Cancel", "Abbrechen", "रद्द करें", "Отмена", "Cancelar", "取消", "Annulla",
  "Annuler", "Cancelar", "キャンセル", "İptal", "取消")
L("text_exit", "나가기", "Exit", "Verlassen", "बाहर निकलें", "Выход", "Sair", "離開", "Esci", "Quitter",
  "Salir", "終了", "Çıkış", "退出")
L("text_menu_main", "홈", "Home", "Start", "होम", "Главная", "Início", "首頁", "Home", "Accueil", "Inicio",
  "ホーム", "Ana Sayfa", "首页")
L("text_menu_shop", "상점", "Shop", "Shop", "दुकान", "Магазин", "Loja", "商店", "Negozio", "Boutique",
  "Tienda", "ショップ", "Mağaza", "商店")
L("text_terms", "이용약관", "Terms of Service", "Nutzungsbedingungen", "सेवा की शर्तें",
  "Условия использования", "Termos de Serviço", "服務條款", "Termini di servizio",
  "Conditions d'utilisation", "Términos del servicio", "利用規約", "Hizmet Şartları", "服务条款")
L("text_privacy", "개인정보 처리방침", "Privacy Policy", "Datenschutzerklärung", "गोपनीयता नीति",
  "Политика конфиденциальности", "Política de Privacidade", "隱私權政策", "Informativa sulla privacy",
  "Politique de confidentialité", "Política de privacidad", "プライバシーポリシー", "Gizlilik Politikası",
  "隐私政策")

# --- messages ------------------------------------------------------------------
L("msg_not_enough", "코인이 부족합니다.", "Not enough coins.", "Nicht genug Münzen.",
  "पर्याप्त सिक्के नहीं हैं।", "Недостаточно монет.", "Moedas insuficientes.", "金幣不足。",
  "Monete insufficienti.", "Pas assez de pièces.", "No tienes suficientes monedas.",
  "コインが足りません。", "Yeterli altının yok.", "金币不足。")
L("msg_not_enough_dia", "다이아몬드가 부족합니다.", "Not enough diamonds.", "Nicht genug Diamanten.",
  "पर्याप्त हीरे नहीं हैं।", "Недостаточно алмазов.", "Diamantes insuficientes.", "鑽石不足。",
  "Diamanti insufficienti.", "Pas assez de diamants.", "No tienes suficientes diamantes.",
  "ダイヤが足りません。", "Yeterli elmasın yok.", "钻石不足。")
L("msg_q_buy", "구매하시겠습니까?", "Do you want to buy this?", "Möchtest du das kaufen?",
  "क्या आप इसे खरीदना चाहते हैं?", "Купить?", "Deseja comprar?", "確定要購買嗎？",
  "Vuoi acquistarlo?", "Voulez-vous l'acheter ?", "¿Quieres comprarlo?", "購入しますか？",
  "Satın almak istiyor musun?", "确定要购买吗？")
L("msg_connecting_server", "서버에 연결하는 중...", "Connecting to the server...",
  "Verbindung zum Server wird hergestellt ...", "सर्वर से जुड़ रहे हैं...", "Подключение к серверу...",
  "Conectando ao servidor...", "正在連線至伺服器...", "Connessione al server...",
  "Connexion au serveur...", "Conectando con el servidor...", "サーバーに接続中...",
  "Sunucuya bağlanılıyor...", "正在连接服务器...")
L("msg_server_offline", "서버에 연결할 수 없습니다. 오프라인으로 계속 플레이할 수 있어요.",
  "The server can't be reached. You can keep playing offline.",
  "Der Server ist nicht erreichbar. Du kannst offline weiterspielen.",
  "सर्वर से संपर्क नहीं हो पा रहा है। आप ऑफ़लाइन खेलना जारी रख सकते हैं।",
  "Сервер недоступен. Можно продолжить игру офлайн.",
  "Não foi possível acessar o servidor. Você pode continuar jogando offline.",
  "無法連線至伺服器。你可以繼續離線遊玩。",
  "Impossibile raggiungere il server. Puoi continuare a giocare offline.",
  "Le serveur est injoignable. Vous pouvez continuer à jouer hors ligne.",
  "No se puede conectar con el servidor. Puedes seguir jugando sin conexión.",
  "サーバーに接続できません。オフラインでプレイを続けられます。",
  "Sunucuya ulaşılamıyor. Çevrimdışı oynamaya devam edebilirsin.",
  "无法连接服务器。你可以继续离线游玩。")
L("text_internet_connection", "인터넷 연결을 확인한 뒤 다시 시도해 주세요.",
  "Please check your internet connection and try again.",
  "Bitte prüfe deine Internetverbindung und versuche es erneut.",
  "कृपया अपना इंटरनेट कनेक्शन जाँचें और फिर से कोशिश करें।",
  "Проверьте подключение к интернету и попробуйте снова.",
  "Verifique sua conexão com a internet e tente novamente.",
  "請檢查網路連線後再試一次。",
  "Controlla la connessione a Internet e riprova.",
  "Vérifiez votre connexion Internet et réessayez.",
  "Comprueba tu conexión a Internet e inténtalo de nuevo.",
  "インターネット接続を確認して、もう一度お試しください。",
  "Lütfen internet bağlantını kontrol edip tekrar dene.",
  "请检查网络连接后重试。")
L("text_maintenance", "게임 점검 중입니다. 잠시 후 다시 찾아와 주세요.",
  "The game is under maintenance. Please come back a little later.",
  "Das Spiel wird gerade gewartet. Bitte schau etwas später wieder vorbei.",
  "गेम का रखरखाव चल रहा है। कृपया थोड़ी देर बाद वापस आएँ।",
  "Идут технические работы. Пожалуйста, зайдите чуть позже.",
  "O jogo está em manutenção. Volte daqui a pouco.",
  "遊戲正在維護中，請稍後再回來。",
  "Il gioco è in manutenzione. Torna tra poco.",
  "Le jeu est en maintenance. Revenez un peu plus tard.",
  "El juego está en mantenimiento. Vuelve dentro de un rato.",
  "ただいまメンテナンス中です。しばらくしてからお越しください。",
  "Oyun bakımda. Lütfen biraz sonra tekrar gel.",
  "游戏正在维护中，请稍后再来。")
L("text_update_app", "새 버전이 나왔습니다. 계속 플레이하려면 게임을 업데이트해 주세요.",
  "A new version is available. Please update the game to keep playing.",
  "Eine neue Version ist da. Bitte aktualisiere das Spiel, um weiterzuspielen.",
  "नया संस्करण उपलब्ध है। खेलना जारी रखने के लिए कृपया गेम अपडेट करें।",
  "Вышла новая версия. Обновите игру, чтобы продолжить.",
  "Uma nova versão está disponível. Atualize o jogo para continuar jogando.",
  "有新版本可用，請更新遊戲後繼續遊玩。",
  "È disponibile una nuova versione. Aggiorna il gioco per continuare a giocare.",
  "Une nouvelle version est disponible. Mettez le jeu à jour pour continuer.",
  "Hay una nueva versión. Actualiza el juego para seguir jugando.",
  "新しいバージョンがあります。プレイを続けるにはアップデートしてください。",
  "Yeni bir sürüm var. Oynamaya devam etmek için oyunu güncelle.",
  "有新版本可用，请更新游戏后继续游玩。")
L("text_game_exit", "게임을 종료하시겠습니까?", "Do you want to quit the game?",
  "Möchtest du das Spiel beenden?", "क्या आप गेम बंद करना चाहते हैं?", "Выйти из игры?",
  "Deseja sair do jogo?", "確定要結束遊戲嗎？", "Vuoi uscire dal gioco?",
  "Voulez-vous quitter le jeu ?", "¿Quieres salir del juego?", "ゲームを終了しますか？",
  "Oyundan çıkmak istiyor musun?", "确定要退出游戏吗？")
L("text_changed_language", "언어를 변경하시겠습니까?", "Change the language?", "Sprache ändern?",
  "भाषा बदलें?", "Сменить язык?", "Alterar o idioma?", "要變更語言嗎？", "Cambiare lingua?",
  "Changer de langue ?", "¿Cambiar el idioma?", "言語を変更しますか？", "Dil değiştirilsin mi?",
  "要更改语言吗？")

# --- shop ---------------------------------------------------------------------
L("text_shop_tab_costume", "잠수복", "Suits", "Anzüge", "सूट", "Костюмы", "Trajes", "潛水服", "Tute",
  "Tenues", "Trajes", "スーツ", "Kıyafetler", "潜水服")
L("text_shop_tab_money", "코인", "Coins", "Münzen", "सिक्के", "Монеты", "Moedas", "金幣", "Monete",
  "Pièces", "Monedas", "コイン", "Altınlar", "金币")
L("text_shop_buy", "구매", "Buy", "Kaufen", "खरीदें", "Купить", "Comprar", "購買", "Acquista",
  "Acheter", "Comprar", "購入", "Satın al", "购买")
L("text_shop_soldout", "보유 중", "Owned", "Im Besitz", "आपके पास है", "Уже есть", "Adquirido",
  "已擁有", "Posseduto", "Possédé", "Adquirido", "所持済み", "Sahipsin", "已拥有")
L("text_shop_badge_hot", "인기", "HOT", "BELIEBT", "लोकप्रिय", "ХИТ", "POPULAR", "熱門", "TOP",
  "POPULAIRE", "POPULAR", "人気", "POPÜLER", "热门")
L("text_shop_badge_limited_time", "기간 한정", "Limited time", "Nur kurz", "सीमित समय",
  "Ограничено", "Tempo limitado", "限時", "Tempo limitato", "Durée limitée", "Tiempo limitado",
  "期間限定", "Sınırlı süre", "限时")
L("text_shop_use_gold", "코인 {0}개를 사용해 구매할까요?", "Buy for {0} coins?",
  "Für {0} Münzen kaufen?", "{0} सिक्कों में खरीदें?", "Купить за {0} монет?",
  "Comprar por {0} moedas?", "要花費 {0} 金幣購買嗎？", "Acquistare per {0} monete?",
  "Acheter pour {0} pièces ?", "¿Comprar por {0} monedas?", "{0}コインで購入しますか？",
  "{0} altına satın alınsın mı?", "要花费 {0} 金币购买吗？")
L("text_shop_use_diamond", "다이아몬드 {0}개를 사용해 구매할까요?", "Buy for {0} diamonds?",
  "Für {0} Diamanten kaufen?", "{0} हीरों में खरीदें?", "Купить за {0} алмазов?",
  "Comprar por {0} diamantes?", "要花費 {0} 鑽石購買嗎？", "Acquistare per {0} diamanti?",
  "Acheter pour {0} diamants ?", "¿Comprar por {0} diamantes?", "{0}ダイヤで購入しますか？",
  "{0} elmasa satın alınsın mı?", "要花费 {0} 钻石购买吗？")
L("shop_gold", "코인", "coins", "Münzen", "सिक्के", "монет", "moedas", "金幣", "monete", "pièces",
  "monedas", "コイン", "altın", "金币")
L("shop_diamond", "다이아몬드", "diamonds", "Diamanten", "हीरे", "алмазов", "diamantes", "鑽石",
  "diamanti", "diamants", "diamantes", "ダイヤ", "elmas", "钻石")
L("text_shop_dailyreward", "행운의 룰렛", "Lucky Wheel", "Glücksrad", "लकी व्हील", "Колесо удачи",
  "Roleta da Sorte", "幸運轉盤", "Ruota della fortuna", "Roue de la chance", "Ruleta de la suerte",
  "ラッキールーレット", "Şans Çarkı", "幸运转盘")
L("text_shop_dailyreward_tooltip", "광고를 보고 룰렛을 돌려 코인이나 다이아몬드를 받으세요!",
  "Watch an ad to spin the wheel and win coins or diamonds!",
  "Sieh dir eine Werbung an, dreh am Rad und gewinne Münzen oder Diamanten!",
  "विज्ञापन देखें, पहिया घुमाएँ और सिक्के या हीरे जीतें!",
  "Посмотрите рекламу, крутите колесо и выигрывайте монеты или алмазы!",
  "Assista a um anúncio, gire a roleta e ganhe moedas ou diamantes!",
  "觀看廣告轉動轉盤，贏得金幣或鑽石！",
  "Guarda una pubblicità, gira la ruota e vinci monete o diamanti!",
  "Regardez une pub, faites tourner la roue et gagnez des pièces ou des diamants !",
  "¡Mira un anuncio, gira la ruleta y gana monedas o diamantes!",
  "広告を見てルーレットを回し、コインやダイヤをゲットしよう！",
  "Reklam izle, çarkı çevir, altın ya da elmas kazan!",
  "观看广告转动转盘，赢取金币或钻石！")
L("text_shop_view_ad", "광고 보기", "Watch ad", "Werbung ansehen", "विज्ञापन देखें", "Смотреть рекламу",
  "Ver anúncio", "觀看廣告", "Guarda pubblicità", "Voir la pub", "Ver anuncio", "広告を見る",
  "Reklam izle", "观看广告")
L("text_shop_countdown", "남은 횟수", "Spins left", "Übrige Drehungen", "बचे हुए स्पिन",
  "Осталось вращений", "Giros restantes", "剩餘次數", "Giri rimasti", "Tours restants",
  "Giros restantes", "残り回数", "Kalan çevirme", "剩余次数")

# --- age gate ---------------------------------------------------------------
L("text_coppa_01", "태어난 연도를 입력해 주세요.", "Please enter your year of birth.",
  "Bitte gib dein Geburtsjahr ein.", "कृपया अपना जन्म वर्ष दर्ज करें।", "Введите год рождения.",
  "Informe o seu ano de nascimento.", "請輸入你的出生年份。", "Inserisci il tuo anno di nascita.",
  "Saisissez votre année de naissance.", "Introduce tu año de nacimiento.",
  "生まれた年を入力してください。", "Lütfen doğum yılını gir.", "请输入你的出生年份。")
L("text_coppa_02", "나이에 맞는 게임 환경을 제공하기 위해 한 번만 여쭤봅니다.",
  "We ask only once, so the game can suit your age.",
  "Wir fragen nur einmal, damit das Spiel zu deinem Alter passt.",
  "हम यह केवल एक बार पूछते हैं, ताकि गेम आपकी उम्र के अनुसार हो।",
  "Мы спрашиваем один раз, чтобы игра подходила вашему возрасту.",
  "Perguntamos só uma vez, para que o jogo seja adequado à sua idade.",
  "只會詢問一次，讓遊戲內容符合你的年齡。",
  "Te lo chiediamo una sola volta, per adattare il gioco alla tua età.",
  "Nous ne le demandons qu'une fois, pour adapter le jeu à votre âge.",
  "Solo lo preguntamos una vez, para adaptar el juego a tu edad.",
  "年齢に合ったゲーム環境のため、一度だけおたずねします。",
  "Oyunun yaşına uygun olması için bunu yalnızca bir kez soruyoruz.",
  "只会询问一次，让游戏内容适合你的年龄。")
L("text_coppa_03", "이용약관 및 개인정보 처리방침", "Terms of Service and Privacy Policy",
  "Nutzungsbedingungen und Datenschutz", "सेवा की शर्तें और गोपनीयता नीति",
  "Условия использования и политика конфиденциальности", "Termos de Serviço e Política de Privacidade",
  "服務條款與隱私權政策", "Termini di servizio e informativa sulla privacy",
  "Conditions d'utilisation et politique de confidentialité",
  "Términos del servicio y política de privacidad", "利用規約とプライバシーポリシー",
  "Hizmet Şartları ve Gizlilik Politikası", "服务条款与隐私政策")
L("text_coppa_04", "게임을 시작하려면 이용약관과 개인정보 처리방침을 읽고 동의해 주세요.",
  "To start playing, please read and accept the Terms of Service and the Privacy Policy.",
  "Bitte lies und akzeptiere die Nutzungsbedingungen und die Datenschutzerklärung, um zu spielen.",
  "खेलना शुरू करने के लिए कृपया सेवा की शर्तें और गोपनीयता नीति पढ़ें और स्वीकार करें।",
  "Чтобы начать игру, прочитайте и примите условия использования и политику конфиденциальности.",
  "Para começar a jogar, leia e aceite os Termos de Serviço e a Política de Privacidade.",
  "開始遊戲前，請閱讀並同意服務條款與隱私權政策。",
  "Per iniziare a giocare, leggi e accetta i Termini di servizio e l'Informativa sulla privacy.",
  "Pour commencer à jouer, lisez et acceptez les conditions d'utilisation et la politique de confidentialité.",
  "Para empezar a jugar, lee y acepta los Términos del servicio y la Política de privacidad.",
  "プレイを始めるには、利用規約とプライバシーポリシーを読んで同意してください。",
  "Oynamaya başlamak için Hizmet Şartları'nı ve Gizlilik Politikası'nı okuyup kabul et.",
  "开始游戏前，请阅读并同意服务条款与隐私政策。")
L("text_coppa_05", "동의합니다", "I agree", "Ich stimme zu", "मैं सहमत हूँ", "Я согласен",
  "Eu concordo", "我同意", "Accetto", "J'accepte", "Acepto", "同意する", "Kabul ediyorum", "我同意")
L("text_coppa_06", "13세 미만도 플레이할 수 있지만, 진행 상황이 온라인에 저장되지 않고 일부 기능이 제한됩니다.",
  "Players under 13 can play, but their progress isn't saved online and some features are turned off.",
  "Spieler unter 13 können spielen, aber ihr Fortschritt wird nicht online gespeichert und manche Funktionen sind aus.",
  "13 साल से कम उम्र के खिलाड़ी खेल सकते हैं, लेकिन उनकी प्रगति ऑनलाइन सेव नहीं होती और कुछ सुविधाएँ बंद रहती हैं।",
  "Игроки младше 13 лет могут играть, но их прогресс не сохраняется онлайн, а часть функций отключена.",
  "Jogadores com menos de 13 anos podem jogar, mas o progresso não é salvo online e alguns recursos ficam desativados.",
  "未滿 13 歲也能遊玩，但進度不會儲存在線上，部分功能也會關閉。",
  "I giocatori sotto i 13 anni possono giocare, ma i progressi non vengono salvati online e alcune funzioni sono disattivate.",
  "Les joueurs de moins de 13 ans peuvent jouer, mais leur progression n'est pas sauvegardée en ligne et certaines fonctions sont désactivées.",
  "Los menores de 13 años pueden jugar, pero su progreso no se guarda en línea y algunas funciones están desactivadas.",
  "13歳未満でもプレイできますが、進行状況はオンラインに保存されず、一部の機能はオフになります。",
  "13 yaşından küçükler oynayabilir, ancak ilerlemeleri çevrimiçi kaydedilmez ve bazı özellikler kapalıdır.",
  "未满 13 岁也能游玩，但进度不会保存在线上，部分功能也会关闭。")

# --- the run ----------------------------------------------------------------
L("text_remain_time", "{0}초 남았어요!", "{0} seconds left!", "Noch {0} Sekunden!",
  "{0} सेकंड बाकी!", "Осталось {0} сек.!", "Faltam {0} segundos!", "剩下 {0} 秒！",
  "Mancano {0} secondi!", "Plus que {0} secondes !", "¡Quedan {0} segundos!", "残り{0}秒！",
  "{0} saniye kaldı!", "还剩 {0} 秒！")
L("text_timeout", "시간 종료!", "Time's up!", "Zeit ist um!", "समय समाप्त!", "Время вышло!",
  "Acabou o tempo!", "時間到！", "Tempo scaduto!", "Temps écoulé !", "¡Se acabó el tiempo!",
  "タイムアップ！", "Süre doldu!", "时间到！")
L("text_timeremain", "남은 시간", "Time left", "Restzeit", "बचा समय", "Осталось времени",
  "Tempo restante", "剩餘時間", "Tempo rimasto", "Temps restant", "Tiempo restante", "残り時間",
  "Kalan süre", "剩余时间")
L("text_addtime", "보너스 시간", "Bonus time", "Bonuszeit", "बोनस समय", "Бонусное время",
  "Tempo bônus", "獎勵時間", "Tempo bonus", "Temps bonus", "Tiempo extra", "ボーナスタイム",
  "Bonus süre", "奖励时间")
L("text_goalLine", "초", " sec", " Sek.", " सेकंड", " сек.", " s", "秒", " s", " s", " s", "秒",
  " sn", "秒")
L("text_score", "점수", "Score", "Punkte", "स्कोर", "Очки", "Pontos", "分數", "Punteggio", "Score",
  "Puntos", "スコア", "Puan", "分数")
L("text_gameover", "시간이 다 됐어요! 계속할까요?", "Out of time! Keep swimming?",
  "Keine Zeit mehr! Weiterschwimmen?", "समय खत्म! तैरना जारी रखें?", "Время вышло! Плывём дальше?",
  "Acabou o tempo! Continuar nadando?", "時間用完了！要繼續游嗎？", "Tempo finito! Continui a nuotare?",
  "Plus de temps ! Continuer à nager ?", "¡Sin tiempo! ¿Sigues nadando?", "時間切れ！泳ぎ続ける？",
  "Süre bitti! Yüzmeye devam mı?", "时间用完了！要继续游吗？")
L("text_gameover_ads", "광고를 보고 시간 받기", "Watch an ad for more time",
  "Werbung ansehen für mehr Zeit", "ज़्यादा समय के लिए विज्ञापन देखें", "Реклама за доп. время",
  "Veja um anúncio e ganhe tempo", "看廣告獲得更多時間", "Guarda una pubblicità per altro tempo",
  "Regardez une pub pour plus de temps", "Mira un anuncio para tener más tiempo",
  "広告を見て時間を追加", "Ek süre için reklam izle", "看广告获得更多时间")
L("text_playon_ad", "광고 보고 무료", "Free with an ad", "Gratis mit Werbung", "विज्ञापन के साथ मुफ़्त",
  "Бесплатно за рекламу", "Grátis com anúncio", "看廣告免費", "Gratis con una pubblicità",
  "Gratuit avec une pub", "Gratis con un anuncio", "広告で無料", "Reklamla ücretsiz", "看广告免费")
L("text_pause", "일시 정지", "Paused", "Pause", "रुका हुआ", "Пауза", "Pausado", "暫停", "In pausa",
  "Pause", "En pausa", "一時停止", "Duraklatıldı", "暂停")
L("text_pause_goon", "계속하기", "Continue", "Weiter", "जारी रखें", "Продолжить", "Continuar",
  "繼續", "Continua", "Continuer", "Continuar", "つづける", "Devam et", "继续")
L("text_pause_stop", "그만하기", "Give up", "Aufgeben", "छोड़ दें", "Сдаться", "Desistir", "放棄",
  "Rinuncia", "Abandonner", "Rendirse", "あきらめる", "Vazgeç", "放弃")
L("text_boost_desc01", "출발 대시", "Start with a dash", "Start mit Sprint", "डैश के साथ शुरुआत",
  "Старт с рывком", "Comece com uma arrancada", "衝刺起跑", "Partenza con scatto",
  "Départ en sprint", "Empieza con un acelerón", "ダッシュでスタート", "Hızlı başlangıç", "冲刺起跑")
L("text_boost_desc02", "처음 15초 동안 자석", "Magnet for the first 15 seconds",
  "Magnet für die ersten 15 Sekunden", "शुरुआती 15 सेकंड चुंबक", "Магнит на первые 15 сек.",
  "Ímã nos primeiros 15 segundos", "開場 15 秒磁鐵", "Calamita per i primi 15 secondi",
  "Aimant pendant 15 secondes", "Imán los primeros 15 segundos", "最初の15秒マグネット",
  "İlk 15 saniye mıknatıs", "开局 15 秒磁铁")
L("text_boost_desc03", "시간 +10초", "+10 seconds on the clock", "+10 Sekunden Zeit",
  "घड़ी में +10 सेकंड", "+10 секунд на часах", "+10 segundos no relógio", "時間 +10 秒",
  "+10 secondi sull'orologio", "+10 secondes au chrono", "+10 segundos en el reloj", "時間+10秒",
  "Süreye +10 saniye", "时间 +10 秒")

# --- collection -------------------------------------------------------------
L("text_collection_submarine", "잠수복", "Suits", "Anzüge", "सूट", "Костюмы", "Trajes", "潛水服",
  "Tute", "Tenues", "Trajes", "スーツ", "Kıyafetler", "潜水服")
L("text_collection_Friend", "친구", "Friends", "Freunde", "दोस्त", "Друзья", "Amigos", "朋友", "Amici",
  "Amis", "Amigos", "なかま", "Arkadaşlar", "朋友")
L("text_collection_Treasure", "보물", "Treasures", "Schätze", "खज़ाने", "Сокровища", "Tesouros",
  "寶物", "Tesori", "Trésors", "Tesoros", "お宝", "Hazineler", "宝物")
L("text_submarine_no", "No.{0}", "No.{0}", "Nr. {0}", "नं. {0}", "№ {0}", "Nº {0}", "No.{0}",
  "N. {0}", "N° {0}", "N.º {0}", "No.{0}", "No. {0}", "No.{0}")
L("text_submarine_grade1", "일반", "Normal", "Normal", "सामान्य", "Обычный", "Comum", "普通",
  "Comune", "Commun", "Común", "ノーマル", "Normal", "普通")
L("text_submarine_grade2", "레어", "Rare", "Selten", "दुर्लभ", "Редкий", "Raro", "稀有", "Raro",
  "Rare", "Raro", "レア", "Nadir", "稀有")
L("text_submarine_grade3", "에픽", "Epic", "Episch", "महाकाव्य", "Эпический", "Épico", "史詩",
  "Epico", "Épique", "Épico", "エピック", "Destansı", "史诗")
L("text_submarine_unidentified", "아직 발견하지 못했어요", "Not found yet", "Noch nicht gefunden",
  "अभी तक नहीं मिला", "Ещё не найдено", "Ainda não encontrado", "尚未發現", "Non ancora trovato",
  "Pas encore trouvé", "Aún no encontrado", "まだ見つけていません", "Henüz bulunmadı", "尚未发现")
L("text_submarine_equip", "입기", "Wear", "Anziehen", "पहनें", "Надеть", "Vestir", "穿上", "Indossa",
  "Porter", "Ponerse", "着る", "Giy", "穿上")
L("text_submarine_collect", "모은 잠수복", "Suits collected", "Gesammelte Anzüge", "इकट्ठे किए सूट",
  "Собрано костюмов", "Trajes coletados", "已收集潛水服", "Tute raccolte", "Tenues collectées",
  "Trajes reunidos", "集めたスーツ", "Toplanan kıyafetler", "已收集潜水服")
L("text_submarine_times", "점수 보너스", "Score bonus", "Punktebonus", "स्कोर बोनस", "Бонус к очкам",
  "Bônus de pontos", "分數加成", "Bonus punteggio", "Bonus de score", "Bonificación de puntos",
  "スコアボーナス", "Puan bonusu", "分数加成")
L("text_submarine_collectcount", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}",
  "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}")
L("text_friend_reward", "보상: {0} {1}", "Reward: {0} {1}", "Belohnung: {0} {1}", "इनाम: {0} {1}",
  "Награда: {0} {1}", "Recompensa: {0} {1}", "獎勵：{0} {1}", "Ricompensa: {0} {1}",
  "Récompense : {0} {1}", "Recompensa: {0} {1}", "報酬：{0} {1}", "Ödül: {0} {1}", "奖励：{0} {1}")

# --- attendance -----------------------------------------------------------------
L("text_attendance_times", "{0}일차", "Day {0}", "Tag {0}", "दिन {0}", "День {0}", "Dia {0}",
  "第 {0} 天", "Giorno {0}", "Jour {0}", "Día {0}", "{0}日目", "{0}. gün", "第 {0} 天")
L("text_attendance_get", "광고 보너스", "Ad bonus", "Werbebonus", "विज्ञापन बोनस", "Бонус за рекламу",
  "Bônus do anúncio", "廣告獎勵", "Bonus pubblicità", "Bonus pub", "Bonificación por anuncio",
  "広告ボーナス", "Reklam bonusu", "广告奖励")
L("text_attendance_complete", "받음", "Claimed", "Erhalten", "मिल गया", "Получено", "Resgatado",
  "已領取", "Ritirato", "Récupéré", "Reclamado", "受け取り済み", "Alındı", "已领取")
L("text_attendance_msg_complete", "이미 받은 보너스예요.", "You have already claimed this bonus.",
  "Diesen Bonus hast du schon erhalten.", "आप यह बोनस पहले ही ले चुके हैं।", "Этот бонус уже получен.",
  "Você já resgatou este bônus.", "你已經領取過這個獎勵了。", "Hai già ritirato questo bonus.",
  "Vous avez déjà récupéré ce bonus.", "Ya has reclamado esta bonificación.",
  "このボーナスはもう受け取りました。", "Bu bonusu zaten aldın.", "你已经领取过这个奖励了。")
L("text_attendance_msg_past", "지난 날의 보너스는 받을 수 없어요.", "Bonuses of past days can no longer be claimed.",
  "Boni vergangener Tage können nicht mehr abgeholt werden.",
  "बीते दिनों के बोनस अब नहीं लिए जा सकते।", "Бонусы прошедших дней больше не доступны.",
  "Bônus de dias anteriores não podem mais ser resgatados.", "已經過去的日子無法再領取獎勵。",
  "I bonus dei giorni passati non si possono più ritirare.",
  "Les bonus des jours passés ne peuvent plus être récupérés.",
  "Las bonificaciones de días pasados ya no se pueden reclamar.",
  "過ぎた日のボーナスは受け取れません。", "Geçmiş günlerin bonusları artık alınamaz.",
  "已经过去的日子无法再领取奖励。")
L("text_attendance_msg_future", "아직 받을 수 없어요. 그날 다시 찾아와 주세요!",
  "Not yet! Come back on that day to claim it.", "Noch nicht! Komm an diesem Tag wieder, um ihn abzuholen.",
  "अभी नहीं! उसी दिन वापस आकर इसे लें।", "Пока рано! Возвращайтесь в этот день.",
  "Ainda não! Volte nesse dia para resgatar.", "還不能領取！請在那天再回來。",
  "Non ancora! Torna quel giorno per ritirarlo.", "Pas encore ! Revenez ce jour-là pour le récupérer.",
  "¡Todavía no! Vuelve ese día para reclamarla.", "まだ受け取れません。その日にまた来てね！",
  "Henüz değil! Almak için o gün tekrar gel.", "还不能领取！请在那天再来。")

# --- ranking ------------------------------------------------------------------
L("text_ranking", "세계 랭킹", "World ranking", "Weltrangliste", "विश्व रैंकिंग", "Мировой рейтинг",
  "Ranking mundial", "世界排行", "Classifica mondiale", "Classement mondial", "Clasificación mundial",
  "ワールドランキング", "Dünya sıralaması", "世界排行")
L("text_record", "내 기록", "My record", "Meine Bestleistung", "मेरा रिकॉर्ड", "Мой рекорд",
  "Meu recorde", "我的紀錄", "Il mio record", "Mon record", "Mi récord", "マイ記録", "Rekorum",
  "我的记录")
L("text_ranking_notice", "랭킹은 매주 월요일에 새로 시작돼요.", "The ranking starts over every Monday.",
  "Die Rangliste beginnt jeden Montag neu.", "रैंकिंग हर सोमवार फिर से शुरू होती है।",
  "Рейтинг обнуляется каждый понедельник.", "O ranking recomeça toda segunda-feira.",
  "排行榜每週一重新開始。", "La classifica riparte ogni lunedì.", "Le classement repart à zéro chaque lundi.",
  "La clasificación se reinicia cada lunes.", "ランキングは毎週月曜日にリセットされます。",
  "Sıralama her pazartesi yeniden başlar.", "排行榜每周一重新开始。")
L("text_ranking_week", "{0}년 {1}주차", "{0}, week {1}", "{0}, Woche {1}", "{0}, सप्ताह {1}",
  "{0}, неделя {1}", "{0}, semana {1}", "{0} 年第 {1} 週", "{0}, settimana {1}", "{0}, semaine {1}",
  "{0}, semana {1}", "{0}年 第{1}週", "{0}, {1}. hafta", "{0} 年第 {1} 周")
L("text_ranking_WeekData", "{0}년 {1}월 {2}주차", "Week {2} of {1}/{0}", "{2}. Woche im {1}/{0}",
  "{1}/{0} का सप्ताह {2}", "{2}-я неделя {1}.{0}", "{2}ª semana de {1}/{0}", "{0} 年 {1} 月第 {2} 週",
  "{2}ª settimana di {1}/{0}", "{2}e semaine de {1}/{0}", "{2}.ª semana de {1}/{0}",
  "{0}年{1}月 第{2}週", "{0}/{1} ayının {2}. haftası", "{0} 年 {1} 月第 {2} 周")
L("text_rank_weekinfo", "{0}.{1}.{2} ~ {3}.{4}.{5}", "{1}/{2}/{0} - {4}/{5}/{3}",
  "{2}.{1}.{0} - {5}.{4}.{3}", "{2}/{1}/{0} - {5}/{4}/{3}", "{2}.{1}.{0} - {5}.{4}.{3}",
  "{2}/{1}/{0} - {5}/{4}/{3}", "{0}/{1}/{2} ~ {3}/{4}/{5}", "{2}/{1}/{0} - {5}/{4}/{3}",
  "{2}/{1}/{0} - {5}/{4}/{3}", "{2}/{1}/{0} - {5}/{4}/{3}", "{0}/{1}/{2}～{3}/{4}/{5}",
  "{2}.{1}.{0} - {5}.{4}.{3}", "{0}/{1}/{2} ~ {3}/{4}/{5}")
L("text_ranking_rank", "{0}위", "Rank {0}", "Platz {0}", "रैंक {0}", "{0}-е место", "{0}º lugar",
  "第 {0} 名", "{0}° posto", "{0}e place", "Puesto {0}", "{0}位", "{0}. sıra", "第 {0} 名")

# --- language names -----------------------------------------------------------
L("text_language_english", "영어", "English", "Englisch", "अंग्रेज़ी", "Английский", "Inglês", "英文",
  "Inglese", "Anglais", "Inglés", "英語", "İngilizce", "英语")
L("text_language_korean", "한국어", "Korean", "Koreanisch", "कोरियाई", "Корейский", "Coreano", "韓文",
  "Coreano", "Coréen", "Coreano", "韓国語", "Korece", "韩语")
L("text_language_german", "독일어", "German", "Deutsch", "जर्मन", "Немецкий", "Alemão", "德文",
  "Tedesco", "Allemand", "Alemán", "ドイツ語", "Almanca", "德语")
L("text_language_india", "힌디어", "Hindi", "Hindi", "हिन्दी", "Хинди", "Híndi", "印地文", "Hindi",
  "Hindi", "Hindi", "ヒンディー語", "Hintçe", "印地语")
L("text_language_russian", "러시아어", "Russian", "Russisch", "रूसी", "Русский", "Russo", "俄文",
  "Russo", "Russe", "Ruso", "ロシア語", "Rusça", "俄语")
L("text_language_portuguese", "포르투갈어", "Portuguese", "Portugiesisch", "पुर्तगाली", "Португальский",
  "Português", "葡萄牙文", "Portoghese", "Portugais", "Portugués", "ポルトガル語", "Portekizce",
  "葡萄牙语")
L("text_language_chinese", "중국어(번체)", "Chinese (Traditional)", "Chinesisch (traditionell)",
  "चीनी (पारंपरिक)", "Китайский (традиционный)", "Chinês (tradicional)", "繁體中文",
  "Cinese (tradizionale)", "Chinois (traditionnel)", "Chino (tradicional)", "中国語（繁体字）",
  "Çince (Geleneksel)", "繁体中文")
L("text_language_italiano", "이탈리아어", "Italian", "Italienisch", "इतालवी", "Итальянский", "Italiano",
  "義大利文", "Italiano", "Italien", "Italiano", "イタリア語", "İtalyanca", "意大利语")
L("text_language_french", "프랑스어", "French", "Französisch", "फ़्रेंच", "Французский", "Francês",
  "法文", "Francese", "Français", "Francés", "フランス語", "Fransızca", "法语")
L("text_language_spanish", "스페인어", "Spanish", "Spanisch", "स्पेनिश", "Испанский", "Espanhol",
  "西班牙文", "Spagnolo", "Espagnol", "Español", "スペイン語", "İspanyolca", "西班牙语")
L("text_language_japanese", "일본어", "Japanese", "Japanisch", "जापानी", "Японский", "Japonês", "日文",
  "Giapponese", "Japonais", "Japonés", "日本語", "Japonca", "日语")
L("text_language_turkish", "터키어", "Turkish", "Türkisch", "तुर्की", "Турецкий", "Turco", "土耳其文",
  "Turco", "Turc", "Turco", "トルコ語", "Türkçe", "土耳其语")
L("text_language_chinese_01", "중국어(간체)", "Chinese (Simplified)", "Chinesisch (vereinfacht)",
  "चीनी (सरलीकृत)", "Китайский (упрощённый)", "Chinês (simplificado)", "簡體中文",
  "Cinese (semplificato)", "Chinois (simplifié)", "Chino (simplificado)", "中国語（簡体字）",
  "Çince (Basitleştirilmiş)", "简体中文")

# --- tutorial -------------------------------------------------------------------
L("text_pemmo", "페모", "Pemmo", "Pemmo", "पेम्मो", "Пеммо", "Pemmo", "佩莫", "Pemmo", "Pemmo",
  "Pemmo", "ペモ", "Pemmo", "佩莫")
L("text_tutorial_conv_01", "큰일 났어! 거대 오징어가 내 친구들을 쫓아 버렸어!",
  "Help! A giant squid just chased my friends away!",
  "Hilfe! Ein Riesenkalmar hat gerade meine Freunde verjagt!",
  "बचाओ! एक विशाल स्क्विड ने मेरे दोस्तों को भगा दिया!",
  "Помогите! Гигантский кальмар разогнал моих друзей!",
  "Socorro! Uma lula gigante acabou de espantar meus amigos!",
  "救命啊！一隻巨大的魷魚把我的朋友們趕跑了！",
  "Aiuto! Un calamaro gigante ha appena fatto scappare i miei amici!",
  "À l'aide ! Un calmar géant vient de chasser mes amis !",
  "¡Socorro! ¡Un calamar gigante acaba de espantar a mis amigos!",
  "たいへん！巨大イカがなかまを追い払っちゃった！",
  "İmdat! Dev bir kalamar arkadaşlarımı kovaladı!",
  "救命啊！一只巨大的鱿鱼把我的朋友们赶跑了！")
L("text_tutorial_conv_02", "다들 거품에 갇혀서 깊은 바닷속을 떠돌고 있을 거야...",
  "They must be drifting somewhere in the deep, trapped in bubbles...",
  "Sie treiben bestimmt irgendwo in der Tiefe, gefangen in Blasen ...",
  "वे ज़रूर बुलबुलों में फँसकर गहरे समुद्र में कहीं भटक रहे होंगे...",
  "Наверное, они застряли в пузырях и дрейфуют где-то в глубине...",
  "Eles devem estar presos em bolhas, vagando pelas profundezas...",
  "他們一定被困在泡泡裡，漂流在深海的某處……",
  "Saranno intrappolati nelle bolle, alla deriva da qualche parte negli abissi...",
  "Ils doivent dériver quelque part dans les profondeurs, prisonniers de bulles...",
  "Deben de estar atrapados en burbujas, a la deriva en las profundidades...",
  "みんな泡に閉じこめられて、深い海のどこかをただよっているはず……",
  "Baloncuklara hapsolmuş, derinlerde bir yerde sürükleniyor olmalılar...",
  "他们一定被困在泡泡里，漂流在深海的某处……")
L("text_tutorial_conv_03", "줄리, 나랑 같이 친구들을 찾으러 가 줄래?",
  "Zuli, will you swim after them with me?",
  "Zuli, schwimmst du mit mir hinterher?",
  "ज़ूली, क्या तुम मेरे साथ उन्हें ढूँढने चलोगे?",
  "Зули, поплывёшь со мной их искать?",
  "Zuli, você vem nadar atrás deles comigo?",
  "Zuli，你願意和我一起去找他們嗎？",
  "Zuli, vieni a cercarli con me?",
  "Zuli, tu viens les chercher avec moi ?",
  "Zuli, ¿vienes a buscarlos conmigo?",
  "ズーリ、いっしょにさがしに行ってくれる？",
  "Zuli, onları aramaya benimle gelir misin?",
  "Zuli，你愿意和我一起去找他们吗？")
L("text_tutorial_goal_01", "화면을 누르고 있으면 위로 헤엄쳐요!", "Touch and hold the screen to swim up!",
  "Halte den Bildschirm gedrückt, um nach oben zu schwimmen!",
  "ऊपर तैरने के लिए स्क्रीन को छूकर दबाए रखें!",
  "Зажмите экран, чтобы плыть вверх!",
  "Toque e segure a tela para nadar para cima!",
  "按住螢幕就能往上游！",
  "Tieni premuto lo schermo per nuotare verso l'alto!",
  "Maintenez l'écran appuyé pour nager vers le haut !",
  "¡Mantén pulsada la pantalla para nadar hacia arriba!",
  "画面を押しつづけると上に泳ぐよ！",
  "Yukarı yüzmek için ekrana basılı tut!",
  "按住屏幕就能往上游！")
L("text_tutorial_goal_02", "이제 손을 떼면 아래로 가라앉아요.", "Now let go to sink back down.",
  "Lass jetzt los, um wieder abzusinken.", "अब नीचे डूबने के लिए छोड़ दें।",
  "Теперь отпустите, чтобы опуститься.", "Agora solte para afundar de novo.",
  "放開手指就會往下沉。", "Ora lascia andare per riscendere.",
  "Relâchez pour redescendre.", "Ahora suelta para volver a hundirte.",
  "指をはなすと下にしずむよ。", "Şimdi bırak ve aşağı alçal.",
  "松开手指就会往下沉。")
L("text_tutorial_conv_04", "좋아! 물고기처럼 헤엄치는걸!", "Great! You swim like a fish!",
  "Super! Du schwimmst wie ein Fisch!", "बहुत बढ़िया! तुम तो मछली की तरह तैरते हो!",
  "Отлично! Ты плаваешь как рыба!", "Ótimo! Você nada como um peixe!",
  "太棒了！你游得像魚一樣！", "Ottimo! Nuoti come un pesce!",
  "Génial ! Tu nages comme un poisson !", "¡Genial! ¡Nadas como un pez!",
  "いいね！魚みたいに泳げてる！", "Harika! Balık gibi yüzüyorsun!",
  "太棒了！你游得像鱼一样！")
L("text_tutorial_goal_03", "코인 5개를 모으세요", "Collect 5 coins", "Sammle 5 Münzen",
  "5 सिक्के इकट्ठा करें", "Соберите 5 монет", "Colete 5 moedas", "收集 5 枚金幣",
  "Raccogli 5 monete", "Ramasse 5 pièces", "Recoge 5 monedas", "コインを5枚集めよう",
  "5 altın topla", "收集 5 枚金币")
L("text_tutorial_conv_05", "코인을 모으면 피버 게이지가 차고, 새 잠수복도 살 수 있어!",
  "Coins fill your fever gauge and buy you new suits!",
  "Münzen füllen deine Fieberleiste und kaufen dir neue Anzüge!",
  "सिक्के तुम्हारा फ़ीवर मीटर भरते हैं और उनसे नए सूट भी खरीद सकते हो!",
  "Монеты заполняют шкалу азарта, а ещё на них можно купить новые костюмы!",
  "As moedas enchem sua barra de febre e compram trajes novos!",
  "金幣能累積狂熱量表，還能買新的潛水服！",
  "Le monete riempiono la barra della febbre e ti comprano nuove tute!",
  "Les pièces remplissent ta jauge de fièvre et t'offrent de nouvelles tenues !",
  "¡Las monedas llenan tu barra de fiebre y te compran trajes nuevos!",
  "コインでフィーバーゲージがたまるし、新しいスーツも買えるよ！",
  "Altınlar ateş göstergeni doldurur ve yeni kıyafetler almanı sağlar!",
  "金币能累积狂热槽，还能买新的潜水服！")
L("text_tutorial_conv_06", "저기 봐! 거품에 갇힌 친구가 있어!", "Look! There's a friend stuck in a bubble!",
  "Schau! Da steckt ein Freund in einer Blase fest!", "देखो! एक दोस्त बुलबुले में फँसा है!",
  "Смотри! Там друг застрял в пузыре!", "Olha! Tem um amigo preso numa bolha!",
  "你看！有個朋友被困在泡泡裡！", "Guarda! C'è un amico intrappolato in una bolla!",
  "Regarde ! Un ami est coincé dans une bulle !", "¡Mira! ¡Hay un amigo atrapado en una burbuja!",
  "見て！泡に閉じこめられたなかまがいる！", "Bak! Baloncuğa sıkışmış bir arkadaş var!",
  "你看！有个朋友被困在泡泡里！")
L("text_tutorial_goal_04", "거품 속으로 헤엄쳐 친구를 구하세요", "Swim into the bubble to rescue your friend",
  "Schwimm in die Blase, um deinen Freund zu retten", "दोस्त को बचाने के लिए बुलबुले में तैरें",
  "Вплывите в пузырь, чтобы спасти друга", "Nade até a bolha para salvar seu amigo",
  "游進泡泡救出朋友", "Nuota nella bolla per salvare il tuo amico",
  "Nage dans la bulle pour sauver ton ami", "Nada hacia la burbuja para rescatar a tu amigo",
  "泡に飛びこんでなかまを助けよう", "Arkadaşını kurtarmak için baloncuğa yüz",
  "游进泡泡救出朋友")
L("text_tutorial_conv_07", "해냈어! 구한 친구들은 너를 따라다니면서 점수를 올려 줄 거야.",
  "You did it! Rescued friends follow you and raise your score.",
  "Geschafft! Gerettete Freunde folgen dir und bringen dir Punkte.",
  "तुमने कर दिखाया! बचाए गए दोस्त तुम्हारे पीछे चलते हैं और स्कोर बढ़ाते हैं।",
  "Получилось! Спасённые друзья плывут за тобой и приносят очки.",
  "Conseguiu! Os amigos resgatados seguem você e aumentam seus pontos.",
  "成功了！被救的朋友會跟著你，還能提高分數。",
  "Ce l'hai fatta! Gli amici salvati ti seguono e aumentano il punteggio.",
  "Bravo ! Les amis sauvés te suivent et font grimper ton score.",
  "¡Lo lograste! Los amigos rescatados te siguen y suben tu puntuación.",
  "やったね！助けたなかまはついてきて、スコアを上げてくれるよ。",
  "Başardın! Kurtardığın arkadaşlar seni takip eder ve puanını artırır.",
  "成功了！被救的朋友会跟着你，还能提高分数。")
L("text_tutorial_conv_08", "피버 게이지가 꽉 찼어! 피버 버튼을 눌러 봐.",
  "Your fever gauge is full! Tap the fever button.",
  "Deine Fieberleiste ist voll! Tippe auf den Fieber-Knopf.",
  "तुम्हारा फ़ीवर मीटर भर गया है! फ़ीवर बटन दबाओ।",
  "Шкала азарта заполнена! Нажми кнопку азарта.",
  "Sua barra de febre está cheia! Toque no botão de febre.",
  "狂熱量表滿了！點一下狂熱按鈕。",
  "La barra della febbre è piena! Tocca il pulsante febbre.",
  "Ta jauge de fièvre est pleine ! Touche le bouton fièvre.",
  "¡Tu barra de fiebre está llena! Toca el botón de fiebre.",
  "フィーバーゲージが満タン！フィーバーボタンをタップして。",
  "Ateş göstergen doldu! Ateş düğmesine dokun.",
  "狂热槽满了！点一下狂热按钮。")
L("text_tutorial_goal_05", "피버 대시를 사용하세요", "Use the fever dash", "Nutze den Fieber-Sprint",
  "फ़ीवर डैश का इस्तेमाल करें", "Используйте рывок азарта", "Use a arrancada da febre",
  "使用狂熱衝刺", "Usa lo scatto febbre", "Utilise le sprint de fièvre", "Usa el acelerón de fiebre",
  "フィーバーダッシュを使おう", "Ateş atılımını kullan", "使用狂热冲刺")
L("text_tutorial_conv_09", "슝! 피버 대시 중에는 아무것도 너를 막을 수 없어.",
  "Whoosh! Nothing can stop you during a fever dash.",
  "Wusch! Beim Fieber-Sprint hält dich nichts auf.",
  "सर्र! फ़ीवर डैश के दौरान तुम्हें कोई नहीं रोक सकता।",
  "Вжух! Во время рывка азарта тебя ничто не остановит.",
  "Vuuush! Nada te segura durante a arrancada da febre.",
  "咻！狂熱衝刺時什麼都擋不住你。",
  "Whoosh! Durante lo scatto febbre niente può fermarti.",
  "Fiou ! Pendant le sprint de fièvre, rien ne t'arrête.",
  "¡Zas! Durante el acelerón de fiebre nada puede detenerte.",
  "ビューン！フィーバーダッシュ中は何にも止められないよ。",
  "Vınn! Ateş atılımı sırasında seni hiçbir şey durduramaz.",
  "咻！狂热冲刺时什么都挡不住你。")
L("text_tutorial_conv_10", "시계를 잘 봐. 시간이 다 떨어지면 잠수가 끝나.",
  "Keep an eye on the clock. When it runs out, your dive is over.",
  "Behalte die Uhr im Blick. Wenn sie abläuft, ist dein Tauchgang vorbei.",
  "घड़ी पर नज़र रखो। समय खत्म होते ही तुम्हारा गोता खत्म।",
  "Следи за часами. Когда время кончится, заплыв окончен.",
  "Fique de olho no relógio. Quando o tempo acabar, o mergulho termina.",
  "注意時間。時間用完，這次潛水就結束了。",
  "Tieni d'occhio l'orologio. Quando il tempo finisce, l'immersione è finita.",
  "Surveille le chrono. Quand il tombe à zéro, ta plongée est finie.",
  "Vigila el reloj. Cuando se acabe, tu inmersión termina.",
  "時計に注意して。時間がなくなったらダイブは終わりだよ。",
  "Saate göz kulak ol. Süre bitince dalışın da biter.",
  "注意时间。时间用完，这次潜水就结束了。")
L("text_tutorial_conv_11", "구간 끝의 골을 지나면 시간을 더 받을 수 있어!",
  "Swim past the goal at the end of each stretch to win more time!",
  "Schwimm am Ende jeder Strecke durchs Ziel, um mehr Zeit zu bekommen!",
  "हर हिस्से के आख़िर में गोल पार करो और ज़्यादा समय पाओ!",
  "Проплыви через финиш в конце отрезка, чтобы получить больше времени!",
  "Passe pela meta no fim de cada trecho para ganhar mais tempo!",
  "游過每段路程終點的目標，就能獲得更多時間！",
  "Supera il traguardo alla fine di ogni tratto per avere più tempo!",
  "Passe l'arrivée au bout de chaque étape pour gagner du temps !",
  "¡Cruza la meta al final de cada tramo para ganar más tiempo!",
  "区間の終わりのゴールを通ると、時間がもらえるよ！",
  "Daha fazla süre için her bölümün sonundaki hedeften geç!",
  "游过每段路程终点的目标，就能获得更多时间！")
L("text_tutorial_goal_06", "골을 통과하세요", "Pass the goal", "Durchquere das Ziel", "गोल पार करें",
  "Проплывите финиш", "Passe pela meta", "通過目標", "Supera il traguardo", "Passe l'arrivée",
  "Cruza la meta", "ゴールを通過しよう", "Hedeften geç", "通过目标")
L("text_tutorial_conv_12", "잘했어! 골을 지날 때마다 보너스 시간을 받아.",
  "Well done! Every goal gives you bonus seconds.",
  "Gut gemacht! Jedes Ziel bringt dir Bonussekunden.",
  "शाबाश! हर गोल पर तुम्हें बोनस सेकंड मिलते हैं।",
  "Молодец! Каждый финиш дарит бонусные секунды.",
  "Muito bem! Cada meta dá segundos de bônus.",
  "做得好！每通過一個目標就能獲得獎勵秒數。",
  "Ben fatto! Ogni traguardo ti regala secondi bonus.",
  "Bien joué ! Chaque arrivée te donne des secondes bonus.",
  "¡Bien hecho! Cada meta te da segundos extra.",
  "よくできました！ゴールのたびにボーナス秒がもらえるよ。",
  "Aferin! Her hedef sana bonus saniye kazandırır.",
  "做得好！每通过一个目标就能获得奖励秒数。")
L("text_tutorial_conv_13", "자석은 근처의 코인을 전부 끌어당겨.",
  "A magnet pulls in every coin nearby.",
  "Ein Magnet zieht alle Münzen in der Nähe an.",
  "चुंबक आसपास के सारे सिक्के खींच लेता है।",
  "Магнит притягивает все монеты поблизости.",
  "O ímã puxa todas as moedas por perto.",
  "磁鐵會把附近的金幣全部吸過來。",
  "La calamita attira tutte le monete vicine.",
  "L'aimant attire toutes les pièces proches.",
  "El imán atrae todas las monedas cercanas.",
  "マグネットは近くのコインをぜんぶ引きよせるよ。",
  "Mıknatıs yakındaki tüm altınları çeker.",
  "磁铁会把附近的金币全部吸过来。")
L("text_tutorial_conv_14", "자석을 잡고 코인을 싹쓸이해 봐!", "Grab the magnet and scoop up the coins!",
  "Schnapp dir den Magneten und sammle die Münzen ein!",
  "चुंबक पकड़ो और सारे सिक्के बटोर लो!",
  "Хватай магнит и собирай монеты!",
  "Pegue o ímã e recolha as moedas!",
  "抓住磁鐵，把金幣一網打盡！",
  "Prendi la calamita e raccogli tutte le monete!",
  "Attrape l'aimant et ramasse les pièces !",
  "¡Agarra el imán y recoge las monedas!",
  "マグネットを取って、コインを一気に集めよう！",
  "Mıknatısı kap ve altınları topla!",
  "抓住磁铁，把金币一网打尽！")
L("text_tutorial_goal_07", "자석을 획득하세요", "Collect the magnet", "Sammle den Magneten ein",
  "चुंबक उठाएँ", "Подберите магнит", "Pegue o ímã", "取得磁鐵", "Prendi la calamita",
  "Ramasse l'aimant", "Recoge el imán", "マグネットを取ろう", "Mıknatısı al", "获得磁铁")
L("text_tutorial_conv_15", "이제 요령을 알았구나!", "You've got the hang of it!",
  "Jetzt hast du den Dreh raus!", "अब तुम्हें सब समझ आ गया!", "Ты во всём разобрался!",
  "Você pegou o jeito!", "你已經掌握訣竅了！", "Hai capito come si fa!",
  "Tu as tout compris !", "¡Ya le has cogido el truco!", "もうコツをつかんだね！",
  "İşin püf noktasını kaptın!", "你已经掌握诀窍了！")
L("text_tutorial_conv_16", "자, 친구들을 데리러 가자!", "Now let's go and bring our friends home!",
  "Und jetzt holen wir unsere Freunde nach Hause!", "चलो, अब अपने दोस्तों को घर वापस लाते हैं!",
  "А теперь вперёд — вернём друзей домой!", "Agora vamos trazer nossos amigos de volta!",
  "走吧，把朋友們帶回家！", "Ora andiamo a riportare a casa i nostri amici!",
  "Allons ramener nos amis à la maison !", "¡Vamos a traer a nuestros amigos de vuelta!",
  "さあ、なかまを連れもどしに行こう！", "Hadi, arkadaşlarımızı eve getirelim!",
  "走吧，把朋友们带回家！")
L("text_tutorial_conv_17", "어서 와! 여기는 로비야. 먼저 상점에서 새 잠수복을 마련하자.",
  "Welcome home! This is the lobby. First, let's get you a new suit in the shop.",
  "Willkommen zu Hause! Das ist die Lobby. Holen wir dir zuerst einen neuen Anzug im Shop.",
  "घर में स्वागत है! यह लॉबी है। चलो, पहले दुकान से तुम्हारे लिए नया सूट लेते हैं।",
  "С возвращением! Это лобби. Сначала купим тебе новый костюм в магазине.",
  "Bem-vindo de volta! Este é o saguão. Primeiro, vamos pegar um traje novo na loja.",
  "歡迎回來！這裡是大廳。先去商店幫你挑一套新的潛水服吧。",
  "Bentornato! Questa è la lobby. Prima prendiamo una tuta nuova al negozio.",
  "Bienvenue ! Voici le hall. D'abord, allons te chercher une nouvelle tenue à la boutique.",
  "¡Bienvenido! Este es el vestíbulo. Primero, consigamos un traje nuevo en la tienda.",
  "おかえり！ここはロビーだよ。まずはショップで新しいスーツを手に入れよう。",
  "Hoş geldin! Burası lobi. Önce mağazadan sana yeni bir kıyafet alalım.",
  "欢迎回来！这里是大厅。先去商店帮你挑一套新的潜水服吧。")
L("text_tutorial_conv_18", "반짝이는 버튼을 눌러 봐.", "Tap the glowing button.",
  "Tippe auf den leuchtenden Knopf.", "चमकते हुए बटन को दबाओ।", "Нажми на светящуюся кнопку.",
  "Toque no botão brilhante.", "點一下發光的按鈕。", "Tocca il pulsante luminoso.",
  "Touche le bouton lumineux.", "Toca el botón brillante.", "光っているボタンをタップして。",
  "Parlayan düğmeye dokun.", "点一下发光的按钮。")
L("text_tutorial_conv_19", "멋진 잠수복이네! 이제 입어 보자.", "Nice suit! Now let's put it on.",
  "Schöner Anzug! Jetzt ziehen wir ihn an.", "बढ़िया सूट! चलो अब इसे पहनते हैं।",
  "Классный костюм! Давай его наденем.", "Que traje bonito! Agora vamos vesti-lo.",
  "好帥的潛水服！現在來穿上吧。", "Bella tuta! Ora indossiamola.",
  "Jolie tenue ! Maintenant, enfilons-la.", "¡Qué traje tan bonito! Ahora vamos a ponértelo.",
  "すてきなスーツ！さっそく着てみよう。", "Güzel kıyafet! Şimdi onu giyelim.",
  "好帅的潜水服！现在来穿上吧。")
L("text_tutorial_conv_20", "컬렉션에서 잠수복을 갈아입을 수 있어.", "You can change suits in the collection.",
  "In der Sammlung kannst du Anzüge wechseln.", "संग्रह में तुम सूट बदल सकते हो।",
  "Сменить костюм можно в коллекции.", "Você pode trocar de traje na coleção.",
  "在收藏裡可以更換潛水服。", "Nella collezione puoi cambiare tuta.",
  "Tu peux changer de tenue dans la collection.", "Puedes cambiar de traje en la colección.",
  "コレクションでスーツを着がえられるよ。", "Koleksiyonda kıyafet değiştirebilirsin.",
  "在收藏里可以更换潜水服。")
L("text_tutorial_conv_21", "가진 잠수복이 많을수록 점수 보너스가 올라가.",
  "Every suit you own raises your score bonus.",
  "Jeder Anzug, den du besitzt, erhöht deinen Punktebonus.",
  "तुम्हारे पास जितने सूट होंगे, स्कोर बोनस उतना बढ़ेगा।",
  "Каждый костюм в коллекции увеличивает бонус к очкам.",
  "Cada traje que você tem aumenta seu bônus de pontos.",
  "擁有的潛水服越多，分數加成就越高。",
  "Ogni tuta che possiedi aumenta il bonus punteggio.",
  "Chaque tenue que tu possèdes augmente ton bonus de score.",
  "Cada traje que tienes sube tu bonificación de puntos.",
  "スーツを持っているほど、スコアボーナスが上がるよ。",
  "Sahip olduğun her kıyafet puan bonusunu artırır.",
  "拥有的潜水服越多，分数加成就越高。")
L("text_tutorial_conv_22", "구한 친구들과 찾은 보물도 여기에 모여.",
  "The friends you rescue and the treasures you find are kept here too.",
  "Gerettete Freunde und gefundene Schätze landen auch hier.",
  "बचाए गए दोस्त और मिले हुए खज़ाने भी यहीं रखे जाते हैं।",
  "Спасённые друзья и найденные сокровища тоже хранятся здесь.",
  "Os amigos que você salva e os tesouros que encontra também ficam aqui.",
  "救出的朋友和找到的寶物也都收藏在這裡。",
  "Anche gli amici salvati e i tesori trovati finiscono qui.",
  "Les amis sauvés et les trésors trouvés sont aussi rangés ici.",
  "Los amigos que rescatas y los tesoros que encuentras también se guardan aquí.",
  "助けたなかまや見つけたお宝もここに集まるよ。",
  "Kurtardığın arkadaşlar ve bulduğun hazineler de burada durur.",
  "救出的朋友和找到的宝物也都收藏在这里。")
L("text_tutorial_conv_23", "컬렉션을 채우면 보상을 받을 수 있어!", "Fill the collection to earn rewards!",
  "Vervollständige die Sammlung, um Belohnungen zu bekommen!",
  "संग्रह पूरा करो और इनाम पाओ!", "Собирай коллекцию и получай награды!",
  "Complete a coleção para ganhar recompensas!", "收集越多，獎勵越多！",
  "Completa la collezione per ottenere ricompense!", "Complète la collection pour gagner des récompenses !",
  "¡Completa la colección para conseguir recompensas!", "コレクションを集めるとごほうびがもらえるよ！",
  "Ödül kazanmak için koleksiyonu doldur!", "收集越多，奖励越多！")
L("text_tutorial_conv_24", "출발하기 전에 부스터를 고를 수 있어.", "Before a dive you can pick boosters.",
  "Vor einem Tauchgang kannst du Booster wählen.", "गोता लगाने से पहले तुम बूस्टर चुन सकते हो।",
  "Перед заплывом можно выбрать бустеры.", "Antes de mergulhar, você pode escolher reforços.",
  "出發前可以選擇加速道具。", "Prima di un'immersione puoi scegliere dei potenziamenti.",
  "Avant de plonger, tu peux choisir des bonus.", "Antes de bucear puedes elegir potenciadores.",
  "ダイブの前にブースターを選べるよ。", "Dalıştan önce güçlendirici seçebilirsin.",
  "出发前可以选择加速道具。")
L("text_tutorial_conv_25", "첫 출발 대시는 내가 쏠게!", "Your first start dash is on me!",
  "Den ersten Start-Sprint spendiere ich dir!", "पहला स्टार्ट डैश मेरी तरफ़ से!",
  "Первый стартовый рывок — за мой счёт!", "A primeira arrancada é por minha conta!",
  "第一次的衝刺起跑算我請客！", "Il primo scatto di partenza te lo offro io!",
  "Ton premier sprint de départ, c'est cadeau !", "¡El primer acelerón de salida corre de mi cuenta!",
  "最初のスタートダッシュはぼくのおごり！", "İlk hızlı başlangıç benden!",
  "第一次的冲刺起跑算我请客！")
L("text_tutorial_conv_26", "준비됐어? 출발 버튼을 누르고 가자!", "Ready? Tap Start and off we go!",
  "Bereit? Tippe auf Start und los geht's!", "तैयार? स्टार्ट दबाओ और चलो!",
  "Готов? Жми «Старт» — и вперёд!", "Pronto? Toque em Iniciar e vamos lá!",
  "準備好了嗎？按下開始出發吧！", "Pronto? Tocca Inizia e si parte!",
  "Prêt ? Touche Départ et c'est parti !", "¿Listo? ¡Toca Empezar y allá vamos!",
  "準備はいい？スタートを押して出発だ！", "Hazır mısın? Başla'ya dokun ve yola çık!",
  "准备好了吗？按下开始出发吧！")

# --- suits (costume table) ----------------------------------------------------------
COSTUME_NAMES = {
    1: ("클래식 줄리", "Classic Zuli", "Klassischer Zuli", "क्लासिक ज़ूली", "Классический Зули",
        "Zuli Clássico", "經典 Zuli", "Zuli classico", "Zuli classique", "Zuli clásico",
        "クラシック・ズーリ", "Klasik Zuli", "经典 Zuli"),
    2: ("햇살 잠수복", "Sunshine Suit", "Sonnenanzug", "धूप सूट", "Солнечный костюм", "Traje Solar",
        "陽光潛水服", "Tuta del sole", "Tenue soleil", "Traje de sol", "サンシャインスーツ",
        "Güneş Kıyafeti", "阳光潜水服"),
    3: ("산호 크루저", "Coral Cruiser", "Korallenkreuzer", "कोरल क्रूज़र", "Коралловый крейсер",
        "Cruzador de Coral", "珊瑚巡航者", "Incrociatore corallo", "Croiseur corail", "Crucero de coral",
        "コーラルクルーザー", "Mercan Kruvazörü", "珊瑚巡航者"),
    4: ("해초 레인저", "Kelp Ranger", "Seetang-Ranger", "समुद्री घास रेंजर", "Рейнджер водорослей",
        "Guarda das Algas", "海藻遊俠", "Ranger delle alghe", "Garde des algues", "Guardián de algas",
        "ケルプレンジャー", "Yosun Korucusu", "海藻游侠"),
    5: ("풍선껌", "Bubblegum", "Kaugummi", "बबलगम", "Жвачка", "Chiclete", "泡泡糖",
        "Gomma da masticare", "Chewing-gum", "Chicle", "バブルガム", "Sakız", "泡泡糖"),
    6: ("한밤의 네이비", "Midnight Navy", "Mitternachtsblau", "आधी रात का नीला", "Полуночный синий",
        "Azul Meia-Noite", "午夜深藍", "Blu mezzanotte", "Bleu minuit", "Azul medianoche",
        "ミッドナイトネイビー", "Gece Laciverdi", "午夜深蓝"),
    7: ("진주 잠수부", "Pearl Diver", "Perlentaucher", "मोती गोताखोर", "Ловец жемчуга",
        "Mergulhador de Pérolas", "珍珠潛水員", "Pescatore di perle", "Pêcheur de perles",
        "Buscador de perlas", "真珠ダイバー", "İnci Dalgıcı", "珍珠潜水员"),
    8: ("초롱아귀", "Lantern Fish", "Laternenfisch", "लालटेन मछली", "Рыба-фонарь", "Peixe-Lanterna",
        "燈籠魚", "Pesce lanterna", "Poisson-lanterne", "Pez linterna", "チョウチンアンコウ",
        "Fener Balığı", "灯笼鱼"),
    9: ("거북 등딱지", "Turtle Shell", "Schildkrötenpanzer", "कछुए का कवच", "Черепаший панцирь",
        "Casco de Tartaruga", "龜殼", "Guscio di tartaruga", "Carapace de tortue", "Caparazón de tortuga",
        "カメのこうら", "Kaplumbağa Kabuğu", "龟壳"),
    10: ("빛나는 해파리", "Jelly Glow", "Leuchtqualle", "चमकती जेलीफ़िश", "Светящаяся медуза",
         "Água-Viva Brilhante", "發光水母", "Medusa luminosa", "Méduse lumineuse", "Medusa brillante",
         "光るクラゲ", "Parlayan Denizanası", "发光水母"),
    11: ("황금 앵무조개", "Golden Nautilus", "Goldener Nautilus", "सुनहरा नॉटिलस", "Золотой наутилус",
         "Náutilo Dourado", "黃金鸚鵡螺", "Nautilus d'oro", "Nautile doré", "Nautilo dorado",
         "ゴールデンオウムガイ", "Altın Nautilus", "黄金鹦鹉螺"),
    12: ("범고래 선장", "Orca Captain", "Orca-Kapitän", "ओर्का कप्तान", "Капитан Косатка", "Capitão Orca",
         "虎鯨船長", "Capitano Orca", "Capitaine Orque", "Capitán Orca", "シャチ船長", "Kaptan Orka",
         "虎鲸船长"),
    13: ("인어의 노래", "Mermaid Song", "Meerjungfrauenlied", "जलपरी का गीत", "Песнь русалки",
         "Canto da Sereia", "人魚之歌", "Canto della sirena", "Chant de sirène", "Canto de sirena",
         "人魚のうた", "Deniz Kızı Şarkısı", "人鱼之歌"),
    14: ("심해 탐험가", "Abyss Explorer", "Tiefsee-Entdecker", "गहराई का खोजी", "Исследователь бездны",
         "Explorador do Abismo", "深淵探險家", "Esploratore degli abissi", "Explorateur des abysses",
         "Explorador del abismo", "深海たんけん家", "Derinlik Kâşifi", "深渊探险家"),
}

# --- treasures ----------------------------------------------------------------------
TREASURE_NAMES = {
    1: ("낡은 나침반", "Old Compass", "Alter Kompass", "पुराना कम्पास", "Старый компас", "Bússola Antiga",
        "古老羅盤", "Vecchia bussola", "Vieille boussole", "Brújula antigua", "古いコンパス",
        "Eski Pusula", "古老罗盘"),
    2: ("선장의 망원경", "Captain's Spyglass", "Fernrohr des Kapitäns", "कप्तान की दूरबीन",
        "Подзорная труба капитана", "Luneta do Capitão", "船長的望遠鏡", "Cannocchiale del capitano",
        "Longue-vue du capitaine", "Catalejo del capitán", "船長の望遠鏡", "Kaptanın Dürbünü",
        "船长的望远镜"),
    3: ("가라앉은 왕관", "Sunken Crown", "Versunkene Krone", "डूबा हुआ ताज", "Затонувшая корона",
        "Coroa Submersa", "沉沒的王冠", "Corona sommersa", "Couronne engloutie", "Corona hundida",
        "沈んだ王冠", "Batık Taç", "沉没的王冠"),
    4: ("진주 목걸이", "Pearl Necklace", "Perlenkette", "मोतियों का हार", "Жемчужное ожерелье",
        "Colar de Pérolas", "珍珠項鍊", "Collana di perle", "Collier de perles", "Collar de perlas",
        "真珠のネックレス", "İnci Kolye", "珍珠项链"),
    5: ("황금 삼지창", "Golden Trident", "Goldener Dreizack", "सुनहरा त्रिशूल", "Золотой трезубец",
        "Tridente Dourado", "黃金三叉戟", "Tridente d'oro", "Trident d'or", "Tridente dorado",
        "黄金のトライデント", "Altın Üç Dişli Mızrak", "黄金三叉戟"),
    6: ("고대 금화", "Ancient Coin", "Antike Münze", "प्राचीन सिक्का", "Древняя монета", "Moeda Antiga",
        "古代金幣", "Moneta antica", "Pièce antique", "Moneda antigua", "古代の金貨", "Antik Sikke",
        "古代金币"),
    7: ("인어의 빗", "Mermaid's Comb", "Kamm der Meerjungfrau", "जलपरी की कंघी", "Гребень русалки",
        "Pente da Sereia", "人魚的梳子", "Pettine della sirena", "Peigne de sirène", "Peine de sirena",
        "人魚のくし", "Deniz Kızının Tarağı", "人鱼的梳子"),
    8: ("유리병 속 배", "Ship in a Bottle", "Buddelschiff", "बोतल में जहाज़", "Корабль в бутылке",
        "Navio na Garrafa", "瓶中船", "Nave in bottiglia", "Bateau en bouteille", "Barco en una botella",
        "ボトルシップ", "Şişedeki Gemi", "瓶中船"),
    9: ("별 지도", "Star Map", "Sternenkarte", "तारों का नक्शा", "Звёздная карта", "Mapa Estelar", "星圖",
        "Mappa stellare", "Carte des étoiles", "Mapa estelar", "星の地図", "Yıldız Haritası", "星图"),
    10: ("크라켄의 눈", "Kraken's Eye", "Auge des Kraken", "क्रैकन की आँख", "Глаз кракена",
         "Olho do Kraken", "海妖之眼", "Occhio del Kraken", "Œil du kraken", "Ojo del kraken",
         "クラーケンの目", "Kraken'in Gözü", "海妖之眼"),
}

# --- friends (friend table) --------------------------------------------------------
FRIEND_NAMES = {
    1: ("해마 피피", "Pipi the Seahorse", "Seepferdchen Pipi", "समुद्री घोड़ा पीपी", "Морской конёк Пипи",
        "Pipi, o cavalo-marinho", "海馬皮皮", "Pipi il cavalluccio marino", "Pipi l'hippocampe",
        "Pipi el caballito de mar", "タツノオトシゴのピピ", "Denizatı Pipi", "海马皮皮"),
    2: ("흰동가리 모모", "Momo the Clownfish", "Clownfisch Momo", "क्लाउनफ़िश मोमो", "Рыба-клоун Момо",
        "Momo, o peixe-palhaço", "小丑魚莫莫", "Momo il pesce pagliaccio", "Momo le poisson-clown",
        "Momo el pez payaso", "クマノミのモモ", "Palyaço Balığı Momo", "小丑鱼莫莫"),
    3: ("문어 오토", "Otto the Octopus", "Krake Otto", "ऑक्टोपस ओटो", "Осьминог Отто", "Otto, o polvo",
        "章魚奧托", "Otto il polpo", "Otto la pieuvre", "Otto el pulpo", "タコのオットー",
        "Ahtapot Otto", "章鱼奥托"),
    4: ("불가사리 스텔라", "Stella the Starfish", "Seestern Stella", "तारामछली स्टेला",
        "Морская звезда Стелла", "Stella, a estrela-do-mar", "海星史黛拉", "Stella la stella marina",
        "Stella l'étoile de mer", "Stella la estrella de mar", "ヒトデのステラ", "Denizyıldızı Stella",
        "海星史黛拉"),
    5: ("복어 퍼피", "Puffy the Pufferfish", "Kugelfisch Puffy", "पफ़रफ़िश पफ़ी", "Рыба-фугу Паффи",
        "Puffy, o baiacu", "河豚泡芙", "Puffy il pesce palla", "Puffy le poisson-globe",
        "Puffy el pez globo", "フグのパフィー", "Balon Balığı Puffy", "河豚泡芙"),
    6: ("바다거북 셸리", "Shelly the Sea Turtle", "Meeresschildkröte Shelly", "समुद्री कछुआ शेली",
        "Морская черепаха Шелли", "Shelly, a tartaruga-marinha", "海龜雪莉", "Shelly la tartaruga marina",
        "Shelly la tortue de mer", "Shelly la tortuga marina", "ウミガメのシェリー",
        "Deniz Kaplumbağası Shelly", "海龟雪莉"),
    7: ("해파리 루나", "Luna the Jellyfish", "Qualle Luna", "जेलीफ़िश लूना", "Медуза Луна",
        "Luna, a água-viva", "水母露娜", "Luna la medusa", "Luna la méduse", "Luna la medusa",
        "クラゲのルナ", "Denizanası Luna", "水母露娜"),
    8: ("일각고래 볼트", "Bolt the Narwhal", "Narwal Bolt", "नारव्हेल बोल्ट", "Нарвал Болт",
        "Bolt, o narval", "獨角鯨波特", "Bolt il narvalo", "Bolt le narval", "Bolt el narval",
        "イッカクのボルト", "Deniz Gergedanı Bolt", "独角鲸波特"),
}

# --- skill descriptions (costume and treasure tables) ----------------------------------
SKILL_TEXT = {
    "score": ("점수 +{v}%", "Score +{v}%", "Punkte +{v} %", "स्कोर +{v}%", "Очки +{v}%", "Pontos +{v}%",
              "分數 +{v}%", "Punteggio +{v}%", "Score +{v} %", "Puntos +{v} %", "スコア+{v}%",
              "Puan +%{v}", "分数 +{v}%"),
    "start": ("시작 시간 +{v}초", "Start time +{v} s", "Startzeit +{v} Sek.", "शुरुआती समय +{v} सेकंड",
              "Стартовое время +{v} сек.", "Tempo inicial +{v} s", "初始時間 +{v} 秒",
              "Tempo iniziale +{v} s", "Temps de départ +{v} s", "Tiempo inicial +{v} s",
              "スタート時間+{v}秒", "Başlangıç süresi +{v} sn", "初始时间 +{v} 秒"),
    "hit": ("부딪힐 때 잃는 시간 -{v}초", "Hits cost {v} s less", "Treffer kosten {v} Sek. weniger",
            "टक्कर पर {v} सेकंड कम कटते हैं", "Удар отнимает на {v} сек. меньше",
            "Batidas custam {v} s a menos", "碰撞扣時減少 {v} 秒", "Gli urti costano {v} s in meno",
            "Les chocs coûtent {v} s de moins", "Los golpes restan {v} s menos",
            "ぶつかった時のロス-{v}秒", "Çarpışmalar {v} sn daha az götürür", "碰撞扣时减少 {v} 秒"),
    "goal": ("골 보너스 +{v}초", "Goal bonus +{v} s", "Zielbonus +{v} Sek.", "गोल बोनस +{v} सेकंड",
             "Бонус финиша +{v} сек.", "Bônus da meta +{v} s", "目標獎勵 +{v} 秒",
             "Bonus traguardo +{v} s", "Bonus d'arrivée +{v} s", "Bonificación de meta +{v} s",
             "ゴールボーナス+{v}秒", "Hedef bonusu +{v} sn", "目标奖励 +{v} 秒"),
    "dash": ("대시 지속 시간 +{v}초", "Dash lasts {v} s longer", "Sprint hält {v} Sek. länger",
             "डैश {v} सेकंड ज़्यादा चलता है", "Рывок длится на {v} сек. дольше",
             "Arrancada dura {v} s a mais", "衝刺時間 +{v} 秒", "Lo scatto dura {v} s in più",
             "Le sprint dure {v} s de plus", "El acelerón dura {v} s más", "ダッシュ時間+{v}秒",
             "Atılım {v} sn daha uzun sürer", "冲刺时间 +{v} 秒"),
    "giant": ("거대화 지속 시간 +{v}초", "Giant form lasts {v} s longer", "Riesenform hält {v} Sek. länger",
              "विशाल रूप {v} सेकंड ज़्यादा रहता है", "Гигантская форма длится на {v} сек. дольше",
              "Forma gigante dura {v} s a mais", "巨大化時間 +{v} 秒", "La forma gigante dura {v} s in più",
              "La forme géante dure {v} s de plus", "La forma gigante dura {v} s más",
              "巨大化時間+{v}秒", "Dev form {v} sn daha uzun sürer", "巨大化时间 +{v} 秒"),
    "magnet": ("자석 지속 시간 +{v}초", "Magnet lasts {v} s longer", "Magnet hält {v} Sek. länger",
               "चुंबक {v} सेकंड ज़्यादा चलता है", "Магнит действует на {v} сек. дольше",
               "Ímã dura {v} s a mais", "磁鐵時間 +{v} 秒", "La calamita dura {v} s in più",
               "L'aimant dure {v} s de plus", "El imán dura {v} s más", "マグネット時間+{v}秒",
               "Mıknatıs {v} sn daha uzun sürer", "磁铁时间 +{v} 秒"),
    "clock": ("시계 아이템 +{v}초", "Clocks give {v} s more", "Uhren geben {v} Sek. mehr",
              "घड़ियाँ {v} सेकंड ज़्यादा देती हैं", "Часы дают на {v} сек. больше",
              "Relógios dão {v} s a mais", "時鐘道具 +{v} 秒", "Gli orologi danno {v} s in più",
              "Les horloges donnent {v} s de plus", "Los relojes dan {v} s más", "時計アイテム+{v}秒",
              "Saatler {v} sn fazla verir", "时钟道具 +{v} 秒"),
    "charge": ("피버 게이지 충전 +{v}%", "Fever gauge fills {v}% faster",
               "Fieberleiste füllt sich {v} % schneller", "फ़ीवर मीटर {v}% तेज़ी से भरता है",
               "Шкала азарта заполняется на {v}% быстрее", "Barra de febre enche {v}% mais rápido",
               "狂熱量表累積 +{v}%", "La barra della febbre si riempie il {v}% più in fretta",
               "La jauge de fièvre se remplit {v} % plus vite", "La barra de fiebre se llena un {v} % más rápido",
               "フィーバーゲージ上昇+{v}%", "Ateş göstergesi %{v} daha hızlı dolar", "狂热槽累积 +{v}%"),
    "fever": ("피버 대시 지속 시간 +{v}초", "Fever dash lasts {v} s longer", "Fieber-Sprint hält {v} Sek. länger",
              "फ़ीवर डैश {v} सेकंड ज़्यादा चलता है", "Рывок азарта длится на {v} сек. дольше",
              "Arrancada da febre dura {v} s a mais", "狂熱衝刺時間 +{v} 秒",
              "Lo scatto febbre dura {v} s in più", "Le sprint de fièvre dure {v} s de plus",
              "El acelerón de fiebre dura {v} s más", "フィーバーダッシュ時間+{v}秒",
              "Ateş atılımı {v} sn daha uzun sürer", "狂热冲刺时间 +{v} 秒"),
    "items": ("아이템 지속 시간 +{v}초", "Items last {v} s longer", "Gegenstände halten {v} Sek. länger",
              "आइटम {v} सेकंड ज़्यादा चलते हैं", "Предметы действуют на {v} сек. дольше",
              "Itens duram {v} s a mais", "道具時間 +{v} 秒", "Gli oggetti durano {v} s in più",
              "Les objets durent {v} s de plus", "Los objetos duran {v} s más", "アイテム時間+{v}秒",
              "Eşyalar {v} sn daha uzun sürer", "道具时间 +{v} 秒"),
}

# skill id -> (text, value shown); percentages are shown as whole numbers
SKILL_DESCS = {
    101: ("score", 2), 102: ("score", 5), 103: ("score", 10), 104: ("score", 15),
    111: ("start", 1), 112: ("start", 2), 113: ("start", 3),
    121: ("hit", 0.5), 122: ("hit", 1),
    131: ("goal", 2), 132: ("goal", 4),
    141: ("dash", 1), 142: ("dash", 2),
    151: ("giant", 1), 152: ("giant", 2),
    161: ("magnet", 2), 162: ("magnet", 4),
    171: ("clock", 1), 172: ("clock", 2),
    181: ("charge", 10), 182: ("charge", 20),
    191: ("fever", 1), 192: ("fever", 2),
    201: ("items", 0.5), 202: ("items", 1),
}

# Languages that write a decimal comma.
DECIMAL_COMMA = {"de", "ru", "br", "it", "fr", "es", "tr"}


def _number(v, lang):
    s = ("%g" % v)
    return s.replace(".", ",") if lang in DECIMAL_COMMA else s


for n, names in COSTUME_NAMES.items():
    L("text_costume_%02d" % n, *names)
for n, names in TREASURE_NAMES.items():
    L("text_treasure_%02d" % n, *names)
for n, names in FRIEND_NAMES.items():
    L("text_friend_%02d" % n, *names)
for sid, (kind, v) in SKILL_DESCS.items():
    L("text_skill_%d" % sid, *[t.replace("{v}", _number(v, lang))
                               for t, lang in zip(SKILL_TEXT[kind], LANGS)])


def rows():
    seen, out = set(), []
    for key, texts in ENTRIES:
        if key in seen:
            raise ValueError("text key %s written twice" % key)
        if len(texts) != len(LANGS):
            raise ValueError("text key %s has %d languages" % (key, len(texts)))
        seen.add(key)
        out.append([key] + list(texts))
    return out
