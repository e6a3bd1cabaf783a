REM 円の直径を「φ直径」の文字で記入（DiameterLabels）
REM #jww
REM #cd
REM #h1
REM #hc 直径を記入する円を範囲選択してください
REM #g1
REM #e
@echo off
REM 上の REM 行は Jw_cad への指示です。消さないでください。
REM このファイルと DiameterLabels.exe は同じフォルダに置いてください。
start "" /wait "%~dp0DiameterLabels.exe"
