<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>料理を追加</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>メニューから料理を追加</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1をカートに追加しました</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>追加</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>カテゴリを追加</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>料理を追加</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>スタッフを追加</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>カートに追加 - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>この注文に追加</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>詳細レポート</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>売上分析、人気料理、インサイト</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>すべての料理</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>すべてのテーブル</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>アプリ情報</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>アプリの情報と機能</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>テーブルビー</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>アプリ設定</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>平均注文額</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>バックアップは作成されましたが、共有はキャンセルされました</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>データベースをバックアップ</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>データを書き出して共有</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>バックアップの作成中にエラーが発生しました：%1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>バックアップと復元</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>バックアップを共有しました！</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>人気料理</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>伝票の詳細</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>注文 %1 はすでに支払い済みです</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>伝票 %1 が見つかりません</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>ブランドカラー</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>ブランド設定を保存しました！</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>カートは空です</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>レジ機能</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>カテゴリを追加しました</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>このカテゴリは既に存在します</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>管理者パスワードを変更</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>管理者パスワードを更新します</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>言語を変更</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>役割を変更</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>テーマを変更</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>パスワードを変更しています…</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>写真を選択</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>スタッフコードを選択してください</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>バックアップファイル（.zip形式）の保存先を選択してください</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>日付をクリア</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>結びのメッセージ</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>削除の確認</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>この料理を削除しますか？</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>接続中のデバイス</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>リアルタイムのピア接続</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>調理中</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
All rights reserved.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>App Storeを開けませんでした</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>新規注文</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>バックアップを作成しています…</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>現在のパスワードが正しくありません</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>カスタムブランディング</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>ロゴ、カラー、レシートのデザイン</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>カスタムブランディング</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>日別の内訳</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>1台あたりの1日の注文上限（999件）に達しました。サポートに連絡するか、別の端末を使用してください。</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>データ管理</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>初期パスワード：%1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>カテゴリ「%1」を削除しますか？</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>料理を削除</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>削除に失敗しました</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>%1を削除しますか？</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>削除しました</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>厨房に届きました</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>厨房で未確認</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n 台のデバイスが接続中</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>料理を追加しました</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>料理を削除しました</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>料理</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1品</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>料理名</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>完了した注文があると、ここに料理の売上統計が表示されます</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>料理を更新しました！</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>料理を編集</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>メールを利用できません</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>管理者パスワードを入力</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>管理者パスワードを入力してください</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>決定</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>カテゴリ名を入力してください</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>正しい情報を入力してください</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>正しいパスワードを入力してください</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>現在のパスワードを入力し、新しいパスワードを設定してください</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>店舗名を入力してください</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>現在のパスワードを入力してください</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>パスワードの変更中にエラーが発生しました：%1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>カテゴリの読み込み中にエラーが発生しました</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>設定の保存中にエラーが発生しました</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>例：20%オフ</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>例：月〜金</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>例：皿</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>既存の注文があります</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>このテーブルにはまだ調理されていない注文があります。その注文に追加しますか？それとも新しい注文を作成しますか？</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>料理を削除できませんでした</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>画像を選択できませんでした：%1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>料理を保存できませんでした</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5つのプラットフォーム（iOS、Android、macOS、Windows、Linux）</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>フッターメッセージ</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>全体メモ</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>ヘッダーメッセージ</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>人気</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>人気商品</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>無効です</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>品目</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>注文%1に追加しました</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1品目</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>キッチン機能</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>ライト／ダークテーマ</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>アプリとデータの管理</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>カテゴリ管理</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>料理のカテゴリを追加・削除</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>料理管理</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>料理を追加・編集・削除</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>スタッフ管理</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>スタッフを追加・編集・削除</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>人気商品にする</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>調理完了にする</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>注文 %1 はここでは完成済みですが、保存できませんでした</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>ほか%1品目…</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>新商品</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>新しい注文の通知音</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>新しいパスワードが一致しません</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>カテゴリがありません。先にカテゴリを追加してください。</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>他のデバイスが見つかりません。他のデバイスが起動していて接続されていることを確認してください。</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>料理のデータはまだありません</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>料理がありません</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>提供できる料理がありません</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>注文がありません</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1はパスワード不要です</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>写真なし</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>売上データがありません</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>スタッフがいません</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>スタッフのデータはまだありません</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>スタッフが選択されていません</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>在庫なし</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>注文</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>注文に失敗しました</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>注文</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>注文番号</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>注文</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1件の注文</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>注文しました</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>在庫切れ</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>支払い済み</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>パスワードにスペースは使用できません</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>パスワードを変更しました！</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>パスワードは4文字以上で入力してください</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>パスワードは4文字以上で、スペースを含めることはできません</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>支払いに失敗しました</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>支払いが完了しました</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>未払い</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>日付を選択</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>プラットフォーム</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>先にスタッフを追加してください</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>新しいパスワードを確認してください</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>現在のパスワードを入力してください</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>料理名を入力してください</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>テーブル番号を入力してください</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>カテゴリを選択してください</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>ご意見・ご要望は次のアドレスまでお送りください：
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>またのご来店をお待ちしております！</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>お酒</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>ドリンク</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>デザート</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>魚料理</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>肉料理</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>サイド</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>スープ</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>野菜</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>注文の準備と調理</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>メインカラー</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>会計</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>%1の会計を行いますか？</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>支払いと会計</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>セール</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation>（セール価格：$%1）</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>セール</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>セール情報</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>セール（任意）</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>セール期間</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>セール価格</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>App Storeでの評価で改善にご協力ください</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>このアプリを評価</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>調理完了</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>リアルタイムメッセージ</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>レシートのデザイン</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>ビーフステーキ</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>注文番号 #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>ソーダ</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>テーブル5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>合計：$26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>新しいパスワードを再入力</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>写真を削除</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>レポートと分析</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>店舗情報</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>店舗ロゴ</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>店舗名</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>店舗名を更新しました</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>復元はキャンセルされたか、失敗しました</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>データベースを復元</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>現在のデータはすべてバックアップのデータに置き換えられます。この操作は元に戻せません。

続行しますか？</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>バックアップファイルからデータを読み込む</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>データベースの復元中にエラーが発生しました：%1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>データベースを復元しました！

変更を反映するには、アプリを再起動してください。</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>データベースを復元しています…</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>レジ</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>キッチン</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>注文</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>テーブルで注文を受ける</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>売上</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>売上推移</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>サブカラー</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>日付を選択</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>日付を選択して伝票を表示</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>選択中：%1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>役割を選択してください</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>ご意見やご提案をお聞かせください</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>カテゴリを表示</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>売り切れ</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>スタッフ</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>スタッフを追加しました</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>スタッフコード</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>このスタッフコードは既に使われています</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>スタッフ名</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>スタッフの実績</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>完了した注文があると、ここにスタッフの実績統計が表示されます</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>接続が切れました – 再接続中…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>同期に失敗しました：%1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>デバイスと同期しています…</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>%1台のデバイスに同期リクエストを送信しました</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>他のデバイスと同期</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>デバイス間でデータを同期</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>システム設定</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>テーブル番号</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>テーブル%1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>下の「+」ボタンをタップして最初の料理を追加しましょう</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>一時的に提供できません</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>ご来店ありがとうございました！</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>お礼のメッセージ</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>システムに合わせる</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>この操作には管理者権限が必要です</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>合計金額</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>総売上</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22言語</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>確認しています…</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>ホール係</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>注文受付機能</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>テーブルビーへようこそ</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>パスワードを変更するには現在のパスワードを入力する必要があります</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>カテゴリを追加できませんでした</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1（削除済み）</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>このカテゴリには同じ名前の料理がすでにあります</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>この料理はもう存在しません</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>負の値は入力できません</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>ファイルは画像ではありません</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>スタッフを追加できませんでした</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>パスワードの誤りが多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>パスワードを変更できませんでした。</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>管理者パスワードが初期のままです。変更してください。</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>この端末は組み込みのレストランキーを使用しています。すべての端末で独自のキーを設定してください。</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>レストランキー</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>レストランのすべての端末が共有するキー</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>このレストランのすべての端末で同じキーを使う必要があります。別のキーを持つ端末はこの端末のメッセージを読めず、この端末もそれらのメッセージを読めません。</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>現在のキー</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>新しいキーを生成</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>このキーを使用</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>別の端末のキー</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>入力したキーを使用</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>キーを入力してください</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>キーは %1 文字以上にしてください</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>これは組み込みのキーです。別のキーを選んでください。</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>レストランキーを保存しました。すべての端末で同じキーを使用してください。</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>キーを保存できませんでした。</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>時間内に応答した端末はありません。他の端末が起動していて、同じレストランキーを使っているか確認してください。</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%2 台中 %1 台が応答しました。統合する新しいデータはありません。</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%2 台中 %1 台が応答しました。新しい料理: %3、変更された料理: %4、新しいカテゴリ: %5、新しいスタッフ: %6、新規または変更された伝票: %7。</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>他の端末のデータを統合できませんでした。</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>中国語（簡体字）</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>タミル語</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>マレー語</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>スロバキア語</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>CSVをエクスポート</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>レポートを保存しました: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>料理</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>売上</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>長すぎます：最大 %1 文字です</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>大きすぎるため他の端末に送信できません。変更はこの端末にのみ残ります</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>データベースファイルが見つかりません</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>バックアップファイルを書き込めませんでした</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>バックアップファイルが見つかりません</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>選択したファイルは zip アーカイブではありません</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>バックアップ内にデータベースファイルが見つかりません</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>バックアップ内のデータベースが %1 を超えています</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>バックアップに正常な Tablebee データベースが含まれていません</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>このバックアップは新しいバージョンの Tablebee で作成されています</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>復元したデータベースを配置できませんでした。現在のデータは変更されていません</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>バックアップを保存</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>バックアップファイルを選択</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>ファイルが 5 MB を超えています</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>保存されたブランド設定を読み込めませんでした。上書きしないよう、保存はオフになっています。</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>ルーム: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%2 件中 %1 件のレコードを受信しました</translation>
    </message>
</context>
</TS>
