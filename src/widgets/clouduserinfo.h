#pragma once
// The signed-in account's record as the host's cloud user-information service fills it in
// place: the fields, their order and their types are the host's.

#include <cstdint>

#include <QString>
#include <QStringList>

struct CloudUserInfo
{
    struct Extra
    {
        int value1 = 0;
        QString text1;
        std::int16_t value2 = 0;
        QString text2;
        QString text3;
    };

    bool logined = false;           // 1: an account is signed in
    QString userId;                 // 2
    QString userName;               // 3
    QString text4, text5;           // 4-5
    bool flag6 = true;              // 6
    QString text7, text8, text9, text10, text11, text12, text13, text14, text15, text16, text17,
        text18;                     // 7-18
    QStringList list19;             // 19
    QString companyId;              // 20: decimal; "0" or empty for a personal account
    QString text21, text22, text23, text24; // 21-24
    QString cloudRootPath;          // 25: local root folder of the account's cloud documents
    QStringList list26;             // 26
    QString text27, text28, text29, text30; // 27-30
    QString avatarPath;             // 31
    QString avatarPath2;            // 32: used when the first is empty
    int value33 = 0;                // 33
    QString text34, text35, text36; // 34-36
    QStringList list37;             // 37
    Extra extra38;                  // 38
    int value39 = 0;                // 39
    bool flag40 = true;             // 40
};
